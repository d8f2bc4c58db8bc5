// Exact operands and results of the runtime's decimal functions.
#include "tsql/runtime/exact_values.h"

#include "tsql/runtime/errors.h"


namespace tsql::runtime {

namespace {

QString kindName(ExactKind kind)
{
    switch (kind) {
    case ExactKind::Money: return QStringLiteral("money");
    case ExactKind::SmallMoney: return QStringLiteral("smallmoney");
    case ExactKind::Numeric: break;
    }
    return QStringLiteral("numeric");
}

} // namespace

decimal::Value exactOperand(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return decimal::fromInteger(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        if (const auto v = decimal::fromDouble(sqlite3_value_double(value)))
            return *v;
        throw errors::arithmeticOverflow(QStringLiteral("float"), QStringLiteral("numeric"));
    default:
        break;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    const auto parsed = decimal::parse(std::string_view(text, size_t(sqlite3_value_bytes(value))));
    if (!parsed)
        throw errors::errorConverting(QStringLiteral("varchar"), QStringLiteral("numeric"));
    return *parsed;
}

void exactOverflow(ExactKind kind)
{
    throw errors::arithmeticOverflow(QStringLiteral("expression"), kindName(kind));
}

void checkExactRange(const decimal::Value &value, int precision, ExactKind kind)
{
    bool fits = false;
    switch (kind) {
    case ExactKind::Numeric: fits = decimal::fits(value, precision); break;
    case ExactKind::Money: fits = decimal::fitsMoney(value, false); break;
    case ExactKind::SmallMoney: fits = decimal::fitsMoney(value, true); break;
    }
    if (!fits)
        exactOverflow(kind);
}

void resultExact(sqlite3_context *ctx, const decimal::Value &value)
{
    const std::string text = decimal::format(value);
    sqlite3_result_text(ctx, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace tsql::runtime
