// Installed module versions in the settings file.
#include "updater/version_record.h"

#include "foundation/app_context.h"
#include "foundation/settings_file.h"
#include "updater/module_set.h"

namespace navirko::updater {
namespace {

const char *const kSection = "SERVER";

} // namespace

QString SettingsFilePath()
{
    return ProgramFilePath(ModuleSet().SettingsFileName);
}

void IniVersiyonYaz(const QString &module, const QString &version)
{
    SettingsFile(SettingsFilePath()).writeString(QLatin1String(kSection), module, version);
}

void IniVersiyonSil(const QString &module)
{
    IniVersiyonYaz(module, QString());
}

void InstalledVersionsOku()
{
    ModuleSetData &set = ModuleSet();
    const SettingsFile file(SettingsFilePath());
    for (int i = 0; i < set.ModuleCount; ++i)
        set.InstalledVersions[i] = file.readString(QLatin1String(kSection), set.Modules[i], QString());
}

} // namespace navirko::updater
