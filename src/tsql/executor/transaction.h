// The session's user transaction as the other runners need it: refusing
// statements SQL Server keeps out of transactions, and rolling back on
// XACT_ABORT or when SQLite ended the transaction by itself.
#pragma once

#include <QString>

namespace tsql {
class SessionState;
}

namespace tsql::executor {

// Error 226 for a statement (e.g. "CREATE DATABASE") while a transaction is open.
void refuseInTransaction(const SessionState &session, const QString &statement);
// Rolls back the whole transaction, if one is open; @@TRANCOUNT becomes 0.
void rollbackAll(SessionState &session);
// After a failed statement: SQLite rolls back by itself on some errors (disk
// full, I/O); @@TRANCOUNT then follows.
void syncTransaction(SessionState &session);

} // namespace tsql::executor
