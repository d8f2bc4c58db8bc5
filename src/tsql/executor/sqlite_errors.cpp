// Mapping of SQLite result codes and runtime-encoded messages to server errors.
#include "tsql/executor/sqlite_errors.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/function_error.h"

#include <sqlite3.h>

namespace tsql::executor {

Error fromSqlite(const storage::SqliteError &error)
{
    if (auto decoded = runtime::decodeError(error.message().toUtf8().constData()))
        return *decoded;
    if ((error.code() & 0xFF) == SQLITE_BUSY || (error.code() & 0xFF) == SQLITE_LOCKED)
        return errors::lockTimeout();
    return errors::internalError(error.message());
}

Error unsupportedStatement(const ast::Statement &statement)
{
    const QString text = statement.toString();
    return errors::statementNotSupported(text.section(QLatin1Char(' '), 0, 1));
}

} // namespace tsql::executor
