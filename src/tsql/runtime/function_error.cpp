// Server errors passed through SQLite's function error message.
#include "tsql/runtime/function_error.h"

#include <sqlite3.h>

#include <QStringList>

namespace tsql::runtime {

namespace {

// "\x01tsql:<number>:<severity>:<state>:<text>"; the control character keeps
// SQLite's own messages from ever matching.
constexpr char kPrefix[] = "\x01tsql:";

} // namespace

QByteArray encodeError(const Error &error)
{
    const ServerMessage &m = error.message();
    return QByteArray(kPrefix) + QByteArray::number(m.number) + ':' + QByteArray::number(m.severity) + ':'
        + QByteArray::number(m.state) + ':' + m.text.toUtf8();
}

void raise(sqlite3_context *ctx, const Error &error)
{
    const QByteArray encoded = encodeError(error);
    sqlite3_result_error(ctx, encoded.constData(), static_cast<int>(encoded.size()));
}

std::optional<Error> decodeError(const char *sqliteMessage)
{
    if (!sqliteMessage)
        return std::nullopt;
    const QByteArray message(sqliteMessage);
    if (!message.startsWith(kPrefix))
        return std::nullopt;
    const QString rest = QString::fromUtf8(message.mid(sizeof(kPrefix) - 1));
    const QStringList parts = rest.split(QLatin1Char(':'));
    if (parts.size() < 4)
        return std::nullopt;
    ServerMessage decoded;
    bool ok[3] = {};
    decoded.number = parts[0].toInt(&ok[0]);
    decoded.severity = parts[1].toInt(&ok[1]);
    decoded.state = parts[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    decoded.text = rest.section(QLatin1Char(':'), 3);
    return Error(std::move(decoded));
}

} // namespace tsql::runtime
