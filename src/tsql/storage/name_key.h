// Case-insensitive form of an object name, as stored in the catalogue's `key`
// columns: upper case with the Turkish dotted and dotless i folded together.
#pragma once

#include <QString>

namespace tsql::storage {

QString nameKey(const QString &name);

} // namespace tsql::storage
