// Server name and login overrides of the updater from Navirko.ini.
#include "updater/local_server.h"

#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "foundation/scrambler.h"
#include "foundation/settings_file.h"
#include "updater/module_set.h"
#include "updater/version_record.h"

namespace navirko::updater {

QString YerelServerAdiBul(Prompter &prompter)
{
    ModuleSetData &set = ModuleSet();
    const SettingsFile file(SettingsFilePath());
    const QString section = QStringLiteral("SERVER");
    const QString serverName = file.readString(section, QStringLiteral("ServerAdi"), QString()).trimmed();
    const QString user = file.readString(section, QStringLiteral("DBUSER"), QString()).trimmed();
    const QString stored = file.readString(section, QStringLiteral("DBPASS"), QString());
    const QString data = file.readString(section, QStringLiteral("DATA"), QString()).trimmed();
    if (!data.isEmpty())
        set.RegistryDatabase = data;
    if (!user.isEmpty())
        set.SqlUser = user;
    if (!stored.isEmpty())
        set.SqlPassword = UnscramblePassword(stored.left(255)).trimmed();
    if (serverName.isEmpty()) {
        prompter.warning(set.SettingsFileName + QStringLiteral(" dosyasında Server Adı Mevcut Değil..."));
        TheProcessControl().endNow(0);
        return QString();
    }
    return serverName;
}

} // namespace navirko::updater
