// InstallSite: the installer window's buttons in order, without the window.
#include "installer/install_site.h"

namespace navirko {

void InstallSite(const FirmaDBService::ConnectionFields &fields, Prompter &prompter)
{
    FirmaDBService service(prompter);
    service.readSettings();
    service.connectServer(fields);
    service.createAndReconnect(fields);
    service.saveSettings(fields.user, fields.password);
}

} // namespace navirko
