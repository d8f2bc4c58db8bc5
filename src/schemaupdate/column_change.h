#pragma once
// Helpers of the column change primitives.
#include <QString>

namespace navirko {

// The base type of a column type text: the part before the first "(" or,
// without one, before the first blank; trimmed, lower case, dotless i as i
// ("VARCHAR(45) NULL" gives "varchar").
QString BaseTypeOf(const QString &columnType);

} // namespace navirko
