#pragma once
// This machine's record of installed module versions: one key per module in
// section SERVER of the settings file in the program folder.
#include <QString>

namespace navirko::updater {

// Path of the settings file (program folder + SettingsFileName).
QString SettingsFilePath();

// Records version for module. Throws SettingsFileError when the file cannot be written.
void IniVersiyonYaz(const QString &module, const QString &version);

// Empties the module's record; the key stays. Throws like IniVersiyonYaz.
void IniVersiyonSil(const QString &module);

// Fills InstalledVersions of the module set from the file (missing keys read empty).
void InstalledVersionsOku();

} // namespace navirko::updater
