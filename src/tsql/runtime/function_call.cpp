// Argument access and results of runtime SQLite functions.
#include "tsql/runtime/function_call.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace tsql::runtime {

bool Call::anyNull() const
{
    for (int i = 0; i < m_argc; ++i)
        if (isNull(i))
            return true;
    return false;
}

QVariant Call::value(int i) const
{
    switch (sqliteType(i)) {
    case SQLITE_INTEGER: return qint64(sqlite3_value_int64(m_argv[i]));
    case SQLITE_FLOAT: return sqlite3_value_double(m_argv[i]);
    case SQLITE_TEXT: return text(i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(m_argv[i])), sqlite3_value_bytes(m_argv[i]));
    default: return {};
    }
}

QString Call::text(int i) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(m_argv[i]));
    return QString::fromUtf8(data, sqlite3_value_bytes(m_argv[i]));
}

qint64 Call::integer(int i) const
{
    switch (sqliteType(i)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(m_argv[i]);
    case SQLITE_FLOAT: return static_cast<qint64>(std::trunc(sqlite3_value_double(m_argv[i])));
    case SQLITE_TEXT: {
        const QString t = text(i);
        if (const auto v = numbers::parseInteger(t))
            return *v;
        throw errors::conversionFailed(QStringLiteral("varchar"), t, QStringLiteral("int"));
    }
    case SQLITE_BLOB: {
        // A binary value counts as the big-endian number of its last eight bytes (NCHAR(0x011F)).
        const auto *bytes = static_cast<const unsigned char *>(sqlite3_value_blob(m_argv[i]));
        const int size = sqlite3_value_bytes(m_argv[i]);
        quint64 value = 0;
        for (int b = std::max(0, size - 8); b < size; ++b)
            value = (value << 8) | bytes[b];
        return static_cast<qint64>(value);
    }
    default: return 0;
    }
}

double Call::real(int i) const
{
    if (sqliteType(i) == SQLITE_TEXT) {
        const QString t = text(i);
        if (const auto v = numbers::parseFloat(t))
            return *v;
        throw errors::errorConverting(QStringLiteral("varchar"), QStringLiteral("float"));
    }
    return sqlite3_value_double(m_argv[i]);
}

const SessionSettings &Call::settings() const
{
    return *static_cast<const SessionSettings *>(sqlite3_user_data(m_ctx));
}

void Call::result(const QVariant &value)
{
    if (value.isNull() || !value.isValid()) {
        resultNull();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::Bool:
        resultInteger(value.toLongLong());
        break;
    case QMetaType::Double:
        resultReal(value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_result_blob(m_ctx, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        resultText(value.toString());
    }
}

void Call::resultText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(m_ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace tsql::runtime
