// Errors of the date and time types and their functions, worded as SQL
// Server words them.
#pragma once

#include "tsql/engine/server_message.h"

#include <QString>

namespace tsql::errors {

Error invalidScale(int line, int scale);                     // 1002
Error cannotConstruct(const QString &type);                  // 289 (DATEFROMPARTS and the like)

} // namespace tsql::errors
