// Constraint failures of SQLite turned into SQL Server's messages: NULL into
// a NOT NULL column (515) and duplicate keys (2601, 2627, 1505) with the key
// value as SQL Server prints it.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"
#include "tsql/storage/sqlite_db.h"

#include <functional>

namespace tsql::executor {

// 1505 for CREATE UNIQUE INDEX / ADD CONSTRAINT over rows that repeat a key.
Error duplicateOnCreateIndex(ExecContext &context, const catalog::TableInfo &table, const catalog::IndexInfo &index);

// The server error for a failed INSERT/UPDATE (operation "INSERT"/"UPDATE")
// on table. For a duplicate key, rerun runs the failed statement once more
// under a temporary trigger that captures the key; its effects are undone.
Error dataChangeError(ExecContext &context, const catalog::TableInfo &table, const storage::SqliteError &error,
                      const QString &operation, const std::function<void()> &rerun);

// Installs nv_duplicate_key() on a session connection.
void registerDuplicateKeyFunction(sqlite3 *db);

} // namespace tsql::executor
