#pragma once
// The local SQL Server of the updater: its name and login from the settings
// file.
#include <QString>

namespace navirko {
class Prompter;
}

namespace navirko::updater {

// Reads ServerAdi, DBUSER, DBPASS and DATA from the settings file; the last
// three replace SqlUser, SqlPassword and RegistryDatabase of the module set
// only when not empty. An empty server name is warned about and ends the
// program; the result is then empty.
QString YerelServerAdiBul(Prompter &prompter);

} // namespace navirko::updater
