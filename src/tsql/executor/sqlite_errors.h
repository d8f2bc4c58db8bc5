// SQLite failures as server errors: a runtime function's encoded error, a
// lock time-out, a lock that waiting cannot give (the session spid is the
// deadlock victim), or an internal failure of the engine.
#pragma once

#include "tsql/ast/statement.h"
#include "tsql/engine/server_message.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

Error fromSqlite(const storage::SqliteError &error, int spid);
// A statement kind this engine does not run.
Error unsupportedStatement(const ast::Statement &statement);

} // namespace tsql::executor
