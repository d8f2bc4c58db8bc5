// Everything one session carries between batches: its SQLite connection with
// the attached databases, login, current database, SET options and @@ values.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/engine/module_state.h"
#include "tsql/engine/server.h"
#include "tsql/executor/cursor_set.h"
#include "tsql/runtime/session_settings.h"
#include "tsql/storage/attached_databases.h"

#include <memory>
#include <optional>

namespace tsql {

// SET options that change how statements behave (the runtime's are in SessionSettings).
struct SessionOptions {
    bool noCount = false;
    bool ansiNullDefaultOn = true;
    bool ansiPadding = true;
    bool ansiNulls = true;
    bool quotedIdentifier = true;
    bool concatNullYieldsNull = true;
    bool xactAbort = false;
};

// The user transaction of a session; its depth (@@TRANCOUNT) is settings.tranCount.
struct TransactionState {
    QString name;            // of the outermost BEGIN TRAN, empty when unnamed
    QStringList savepoints;  // SAVE TRAN names, oldest first
    bool doomed = false;     // uncommittable (XACT_STATE() -1): only ROLLBACK ends it
};

struct LoginInfo {
    QString name;
    bool sysadmin = false;
    bool dbcreator = false;
    bool securityadmin = false;
    QString defaultDatabase;
    QString language;
};

class SessionState {
public:
    // Opens the session's own connection to the data folder and installs the runtime.
    explicit SessionState(std::shared_ptr<Server> server);
    ~SessionState();
    SessionState(const SessionState &) = delete;
    SessionState &operator=(const SessionState &) = delete;

    Server &server() { return *m_server; }
    storage::AttachedDatabases &databases() { return m_databases; }
    storage::Connection &connection() { return m_databases.connection(); }
    catalog::Catalog &catalog() { return m_catalog; }

    // Makes database the current one (USE) and tells the server registry.
    void setDatabase(const catalog::DatabaseInfo &database);
    const catalog::DatabaseInfo &database() const { return m_database; }
    // SQLite schema alias of the current database.
    QString schema() { return m_catalog.schemaOf(m_database); }

    // Fills the session's temp.sysprocesses from the server's live sessions.
    void refreshProcesses();

    SessionSettings settings;
    SessionOptions options;
    LoginInfo login;
    TransactionState transaction;
    int spid = 0;
    std::optional<qint64> lastIdentity; // SCOPE_IDENTITY(): of the running batch or module call
    std::optional<qint64> sessionIdentity; // @@IDENTITY: the last of any scope
    // The one table SET IDENTITY_INSERT is ON for: dbid, object id, "db.dbo.name".
    struct IdentityInsert {
        int dbid = 0;
        int objectId = 0;
        QString name;
    };
    std::optional<IdentityInsert> identityInsert;
    ModuleState modules;
    executor::SessionCursors cursors; // GLOBAL cursors, @@FETCH_STATUS

private:
    std::shared_ptr<Server> m_server;
    storage::AttachedDatabases m_databases;
    catalog::Catalog m_catalog;
    catalog::DatabaseInfo m_database;
};

} // namespace tsql
