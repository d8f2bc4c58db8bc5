// Mapping of SQLite result codes and runtime-encoded messages to server errors.
#include "tsql/executor/sqlite_errors.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/function_error.h"

#include <sqlite3.h>

namespace tsql::executor {

Error fromSqlite(const storage::SqliteError &error, int spid)
{
    if (auto decoded = runtime::decodeError(error.message().toUtf8().constData()))
        return *decoded;
    if (error.code() == SQLITE_BUSY_TIMEOUT || (error.code() & 0xFF) == SQLITE_LOCKED)
        return errors::lockTimeout();
    if ((error.code() & 0xFF) == SQLITE_BUSY)
        return errors::deadlockVictim(spid);
    return errors::internalError(error.message());
}

Error unsupportedStatement(const ast::Statement &statement)
{
    const QString text = statement.toString();
    return errors::statementNotSupported(text.section(QLatin1Char(' '), 0, 1));
}

} // namespace tsql::executor
