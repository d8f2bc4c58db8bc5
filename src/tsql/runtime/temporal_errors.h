// Errors of the date and time types and their functions, worded as SQL
// Server words them (rows of message_rows.inc).
#pragma once

#include "tsql/runtime/errors.h"

namespace tsql::errors {

inline Error invalidScale(int line, int scale) { return numbered(1002, {QString::number(line), QString::number(scale)}); }
// DATEFROMPARTS and the like
inline Error cannotConstruct(const QString &type) { return numbered(289, {type}); }

} // namespace tsql::errors
