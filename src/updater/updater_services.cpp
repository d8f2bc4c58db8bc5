// The module tables of the updater's local server.
#include "updater/updater_services.h"

#include "updater/local_server.h"
#include "updater/module_tables.h"

namespace navirko::updater {

std::unique_ptr<ModuleTables> UpdaterServices::openLocalTables() const
{
    const QString serverName = YerelServerAdiBul(prompter);
    if (serverName.isEmpty())
        return nullptr;
    return openTables(serverName);
}

} // namespace navirko::updater
