#pragma once
// Storing a module's work file as its module table's row.
#include <QDateTime>
#include <QString>

#include <functional>

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class ModuleTables;

// Stores program folder + "/TEMP/" + module + ".tmp" with version and date as
// the module's row. On failure logs the module's line and returns false; the
// previous row then stays. status, when set, shows the module being stored.
bool TempToYerelSQL(ModuleTables &tables, Prompter &prompter, const QString &version, const QString &module,
                    const QDateTime &date, const std::function<void(const QString &)> &status = {});

} // namespace navirko::updater
