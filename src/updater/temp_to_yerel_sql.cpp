// A downloaded work file into its module table.
#include "updater/temp_to_yerel_sql.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "updater/module_tables.h"

#include <exception>

namespace navirko::updater {

bool TempToYerelSQL(ModuleTables &tables, Prompter &prompter, const QString &version, const QString &module,
                    const QDateTime &date, const std::function<void(const QString &)> &status)
{
    if (status)
        status(module + QStringLiteral(" Modülü Ana Bilgisayar'a Yükleniyor..."));
    try {
        tables.storeArchive(module, version, date,
                            ProgramFilePath(QStringLiteral("TEMP/") + module + QStringLiteral(".tmp")));
        return true;
    } catch (const std::exception &) {
        prompter.reportLine(module + QStringLiteral(" modülü local sqle yazılamadı"));
        return false;
    }
}

} // namespace navirko::updater
