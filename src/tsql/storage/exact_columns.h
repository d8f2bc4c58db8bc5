// Files of catalogue format 4 and older kept decimal, numeric, money and
// smallmoney columns as REAL. Moving such a file to the current format
// declares those columns as exact text and rewrites their values once, each
// read as it was stored and written with the column's decimals.
#pragma once

#include "tsql/storage/sqlite_db.h"

namespace tsql::storage {

// Catalogue format from which exact columns hold decimal text.
constexpr int kExactColumnsVersion = 5;

// Runs inside the caller's transaction; a file without such columns is left alone.
void convertExactColumns(Connection &connection);

} // namespace tsql::storage
