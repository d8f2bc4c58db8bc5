// Case-insensitive form of an object name, as stored in the catalogue's `key`
// columns: upper case by Turkish rules (i/İ and ı/I are different letters), as
// the Turkish_CI_AS server and its databases match names.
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
