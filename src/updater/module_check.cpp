// Comparing this machine's module versions with the module tables.
#include "updater/module_check.h"

#include "updater/module_set.h"
#include "updater/module_tables.h"
#include "updater/version_compare.h"
#include "updater/version_record.h"

#include <exception>

namespace navirko::updater {

bool ModulGuncelmi(ModuleTables &tables, const QString &module, const QString &installedVersion)
{
    try {
        return VersiyonKarsilastir(installedVersion, tables.sqlVerModul(module));
    } catch (const std::exception &) {
        return false; // an unreadable table has nothing to install
    }
}

bool ModulleriKontrolEt(ModuleTables &tables)
{
    ModuleSetData &set = ModuleSet();
    for (int i = 0; i < set.ModuleCount; ++i) {
        set.InstalledVersions[i].clear();
        set.UpdateFlags[size_t(i)] = false;
    }
    InstalledVersionsOku();
    bool any = false;
    for (int i = 0; i < set.ModuleCount; ++i) {
        set.UpdateFlags[size_t(i)] = ModulGuncelmi(tables, set.Modules[i], set.InstalledVersions[i]);
        any = any || set.UpdateFlags[size_t(i)];
    }
    return any;
}

void YerelModul_Versiyonlarini_Bul(ModuleTables &tables)
{
    ModuleSetData &set = ModuleSet();
    for (int i = 0; i < set.ModuleCount; ++i)
        set.ServerVersions[i] = tables.VersiyonBulSQL(set.Modules[i]).Version;
}

} // namespace navirko::updater
