// One embedded server: a data folder holding master and one SQLite file per
// database. Shared by every session of the process that opens the same folder.
#pragma once

#include <QString>

#include <memory>

namespace tsql {

class ServerState;

// Defined outside Server so that it can be a defaulted argument of Server::open.
struct ServerCreateOptions {
    QString saPassword;      // password of login sa when the folder is created
    int serverVersion = 16;  // emulated SQL Server major version of a new folder
};

class Server {
public:
    using CreateOptions = ServerCreateOptions;

    // Opens the data folder, creating it with master and login sa when it does
    // not exist yet. Returns the process-wide instance for that folder.
    // Throws tsql::Error when the folder cannot be created or read.
    static std::shared_ptr<Server> open(const QString &dataDir, const CreateOptions &options = {});

    QString dataDir() const;
    ServerState &state();

    explicit Server(std::unique_ptr<ServerState> state);
    ~Server();

private:
    std::unique_ptr<ServerState> m_state;
};

} // namespace tsql
