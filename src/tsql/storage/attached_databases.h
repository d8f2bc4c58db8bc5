// The SQLite connection of one session: master is the main schema, every
// other database is attached on demand under the alias "db<dbid>", at most
// kMaxAttached at once (the least recently used one is detached). tempdb is
// the connection's own temp schema.
#pragma once

#include "tsql/storage/sqlite_db.h"

#include <QString>

#include <map>

namespace tsql::storage {

class AttachedDatabases {
public:
    static constexpr int kMaxAttached = 10;
    static constexpr int kTempdbId = 2;

    // Opens master of the data folder. Throws SqliteError.
    explicit AttachedDatabases(const QString &dataDir);

    Connection &connection() { return m_connection; }

    // Schema alias under which the database's file is reachable, attaching
    // (and initialising) the file first when needed. dbid 1 is master ("main"),
    // kTempdbId is "temp".
    QString schemaFor(int dbid, const QString &fileName);
    // Detaches the database if attached (before its file is deleted).
    void detach(int dbid);

    bool isAttached(int dbid) const { return dbid == 1 || dbid == kTempdbId || m_lastUse.count(dbid) != 0; }
    // True while the connection has an open transaction: SQLite can then
    // neither attach nor detach.
    bool inTransaction() const;
    bool full() const { return int(m_lastUse.size()) >= kMaxAttached; }

private:
    QString m_dataDir;
    Connection m_connection;
    std::map<int, quint64> m_lastUse; // dbid -> use tick
    quint64 m_tick = 0;
};

} // namespace tsql::storage
