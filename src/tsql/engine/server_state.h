// Process-wide state of one data folder: its emulated version and the live
// sessions that master..sysprocesses lists.
#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <mutex>
#include <vector>

namespace tsql {

struct ProcessInfo {
    int spid = 0;
    QString login;
    int dbid = 1;
    QDateTime loginTime;
    QString netAddress;
    QString netLibrary;
};

class ServerState {
public:
    ServerState(QString dataDir, int serverVersion);

    const QString &dataDir() const { return m_dataDir; }
    int serverVersion() const { return m_serverVersion; }

    // Registers a new session and returns its spid (51 and up).
    int addSession(const QString &login, int dbid);
    void removeSession(int spid);
    void setSessionDatabase(int spid, int dbid);
    std::vector<ProcessInfo> sessions() const;

private:
    QString m_dataDir;
    int m_serverVersion;
    mutable std::mutex m_mutex;
    std::map<int, ProcessInfo> m_sessions;
    int m_nextSpid = 51;
};

} // namespace tsql
