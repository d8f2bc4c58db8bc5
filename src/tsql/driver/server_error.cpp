// Conversion of server messages to QSqlError.
#include "tsql/driver/server_error.h"

namespace tsql {

QSqlError toSqlError(const ServerMessage &message, QSqlError::ErrorType type)
{
    return QSqlError(QString(), message.text, type, QString::number(message.number));
}

} // namespace tsql
