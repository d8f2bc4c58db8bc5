// A server message as a QSqlError: the server's text as database text and the
// message number as native error code.
#pragma once

#include "tsql/engine/server_message.h"

#include <QSqlError>

namespace tsql {

QSqlError toSqlError(const ServerMessage &message, QSqlError::ErrorType type);

} // namespace tsql
