// One call of a runtime SQLite function: typed access to the arguments, the
// session settings and the result; server errors thrown by the body are
// raised through function_error.
#pragma once

#include "tsql/runtime/function_error.h"
#include "tsql/runtime/session_settings.h"

#include <QVariant>

#include <sqlite3.h>

#include <string_view>

namespace tsql::runtime {

class Call {
public:
    Call(sqlite3_context *ctx, int argc, sqlite3_value **argv) : m_ctx(ctx), m_argc(argc), m_argv(argv) {}

    int count() const { return m_argc; }
    int sqliteType(int i) const { return sqlite3_value_type(m_argv[i]); }
    bool isNull(int i) const { return sqliteType(i) == SQLITE_NULL; }
    bool anyNull() const;
    bool isText(int i) const { return sqliteType(i) == SQLITE_TEXT; }

    // The argument in storage representation (null, qint64, double, QString, QByteArray).
    QVariant value(int i) const;
    QString text(int i) const;
    // Numbers of an argument; text converts as an implicit conversion to int
    // or float does (245 / 8114 when it does not).
    qint64 integer(int i) const;
    double real(int i) const;

    const SessionSettings &settings() const;

    void result(const QVariant &value);
    void resultNull() { sqlite3_result_null(m_ctx); }
    void resultText(const QString &text);
    void resultInteger(qint64 value) { sqlite3_result_int64(m_ctx, value); }
    void resultReal(double value) { sqlite3_result_double(m_ctx, value); }

    // The argument's UTF-8 bytes (valid until the next access to it).
    std::string_view utf8(int i) const
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(m_argv[i]));
        return {data, static_cast<size_t>(sqlite3_value_bytes(m_argv[i]))};
    }
    sqlite3_value *raw(int i) const { return m_argv[i]; }
    // Returns argument i unchanged as the result.
    void resultArgument(int i) { sqlite3_result_value(m_ctx, m_argv[i]); }

    sqlite3_context *context() const { return m_ctx; }

private:
    sqlite3_context *m_ctx;
    int m_argc;
    sqlite3_value **m_argv;
};

using FunctionBody = void (*)(Call &call);

// SQLite entry point of a body: builds the Call and raises any tsql::Error.
template <FunctionBody body>
void entry(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    Call call(ctx, argc, argv);
    try {
        body(call);
    } catch (const Error &error) {
        raise(ctx, error);
    }
}

} // namespace tsql::runtime
