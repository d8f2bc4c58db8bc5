// Case-insensitive form of an object name, as stored in the catalogue's `key`
// columns: upper case with the Turkish dotted and dotless i folded together.
#pragma once

#include <QString>

struct sqlite3;

namespace tsql::storage {

QString nameKey(const QString &name);
// nameKey(a) == nameKey(b), without building the keys of plain ASCII names.
bool sameName(const QString &a, const QString &b);

// Installs nv_name_key(text) on a connection: nameKey() for SQL text.
void registerNameKeyFunction(sqlite3 *db);

} // namespace tsql::storage
