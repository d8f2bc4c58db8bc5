// Opening a data folder once per process, and the live-session registry.
#include "tsql/engine/server.h"

#include "tsql/engine/server_state.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tsql {

ServerState::ServerState(QString dataDir, int serverVersion)
    : m_dataDir(std::move(dataDir)), m_serverVersion(serverVersion)
{
}

int ServerState::addSession(const QString &login, int dbid)
{
    std::lock_guard lock(m_mutex);
    int spid = m_nextSpid;
    while (m_sessions.count(spid))
        ++spid;
    m_nextSpid = spid + 1;
    ProcessInfo info;
    info.spid = spid;
    info.login = login;
    info.dbid = dbid;
    info.loginTime = QDateTime::currentDateTime();
    // Each connection gets its own address, as separate clients would have.
    info.netAddress = QStringLiteral("%1%2")
                          .arg(QCoreApplication::applicationPid() & 0xFFFFFFFF, 8, 16, QLatin1Char('0'))
                          .arg(spid, 4, 16, QLatin1Char('0'))
                          .toUpper();
    info.netLibrary = QStringLiteral("LPC");
    m_sessions[spid] = info;
    return spid;
}

void ServerState::removeSession(int spid)
{
    std::lock_guard lock(m_mutex);
    m_sessions.erase(spid);
    if (spid < m_nextSpid)
        m_nextSpid = std::max(51, spid);
}

void ServerState::setSessionDatabase(int spid, int dbid)
{
    std::lock_guard lock(m_mutex);
    auto it = m_sessions.find(spid);
    if (it != m_sessions.end())
        it->second.dbid = dbid;
}

std::vector<ProcessInfo> ServerState::sessions() const
{
    std::lock_guard lock(m_mutex);
    std::vector<ProcessInfo> all;
    for (const auto &entry : m_sessions)
        all.push_back(entry.second);
    return all;
}

std::shared_ptr<Server> Server::open(const QString &dataDir, const CreateOptions &options)
{
    static std::mutex mutex;
    static std::map<QString, std::weak_ptr<Server>> servers;

    const QString path = QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath());
    std::lock_guard lock(mutex);
    if (auto existing = servers[path].lock())
        return existing;
    int version = options.serverVersion;
    try {
        storage::createDataFolder(path, options.saPassword, options.serverVersion);
        storage::Connection master(storage::masterPath(path));
        storage::Statement row(master.handle(), QStringLiteral("SELECT value FROM nv_server WHERE name = 'version'"));
        if (row.step())
            version = row.text(0).toInt();
    } catch (const storage::SqliteError &error) {
        throw errors::cannotOpenFile(path, error.message());
    }
    auto server = std::make_shared<Server>(std::make_unique<ServerState>(path, version));
    servers[path] = server;
    return server;
}

Server::Server(std::unique_ptr<ServerState> state) : m_state(std::move(state)) {}

Server::~Server() = default;

QString Server::dataDir() const
{
    return m_state->dataDir();
}

ServerState &Server::state()
{
    return *m_state;
}

} // namespace tsql
