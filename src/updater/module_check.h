#pragma once
// Which modules are newer on the main computer than on this machine, and the
// main computer's versions of all modules.
#include <QString>

namespace navirko::updater {

class ModuleTables;

// True when the module table holds a newer version than installedVersion;
// false also when the table cannot be read.
bool ModulGuncelmi(ModuleTables &tables, const QString &module, const QString &installedVersion);

// Reads this machine's records and sets UpdateFlags of every module; true
// when at least one module is newer.
bool ModulleriKontrolEt(ModuleTables &tables);

// Fills ServerVersions of every module.
void YerelModul_Versiyonlarini_Bul(ModuleTables &tables);

} // namespace navirko::updater
