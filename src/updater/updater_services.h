#pragma once
// What the updater's windows work with: the user, the operating system and
// the module tables of the local server.
#include <QString>

#include <functional>
#include <memory>

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class ModuleTables;
class TerminalSystem;

struct UpdaterServices {
    Prompter &prompter;
    TerminalSystem &system;
    // Connects to serverName's registry database and returns its module
    // tables; on failure it warns, ends the program and returns nullptr.
    std::function<std::unique_ptr<ModuleTables>(const QString &serverName)> openTables;

    // openTables for the server named in the settings file (YerelServerAdiBul);
    // nullptr when the name is missing or the connection failed: the program ends.
    std::unique_ptr<ModuleTables> openLocalTables() const;
};

} // namespace navirko::updater
