// Module cleanup of the settings window.
#include "updater/module_cleanup.h"

#include "updater/module_set.h"
#include "updater/module_tables.h"
#include "updater/version_record.h"

#include <exception>

namespace navirko::updater {

bool ModulleriTemizle(ModuleTables &tables, Temizleme where, const QList<int> &moduleIndexes)
{
    bool allDone = true;
    for (const int i : moduleIndexes) {
        const QString &module = ModuleSet().Modules[i];
        try {
            if (where != Temizleme::Terminalde)
                tables.clear(module);
            if (where != Temizleme::Serverda)
                IniVersiyonSil(module);
        } catch (const std::exception &) {
            allDone = false; // counted in the result message; the next module goes on
        }
    }
    return allDone;
}

} // namespace navirko::updater
