// The installer's job without a window, for the command line.
#pragma once

#include "installer/firma_db_service.h"

namespace navirko {

// On the site of ProgramFolder(): reads Navirko.ini, connects with fields,
// creates the registry database, its tables and the suite's login, connects
// again to check, and saves the server, user and password into Navirko.ini.
// Reports the window's log lines through prompter; errors propagate.
void InstallSite(const FirmaDBService::ConnectionFields &fields, Prompter &prompter);

} // namespace navirko
