// T-SQL operators SQLite does not share: + (concatenation and conversion by
// type precedence), / and % (integer division, divide by zero), datetime +
// days, and LIKE.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/datetime.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/like.h"
#include "tsql/runtime/numbers.h"

#include <cmath>
#include <limits>

namespace tsql::runtime {

namespace {

// A numeric operand: text next to a number converts to that number's kind
// (int beside an integer, numeric beside a decimal value).
struct Number {
    bool isInteger = true;
    qint64 i = 0;
    double d = 0;
    double asDouble() const { return isInteger ? static_cast<double>(i) : d; }
};

Number operand(const Call &call, int index, int other)
{
    Number n;
    switch (call.sqliteType(index)) {
    case SQLITE_INTEGER:
        n.i = call.integer(index);
        return n;
    case SQLITE_FLOAT:
        n.isInteger = false;
        n.d = call.real(index);
        return n;
    default:
        break;
    }
    if (call.sqliteType(other) == SQLITE_FLOAT) {
        const QString text = call.text(index);
        const auto parsed = numbers::parseDecimal(text);
        if (!parsed)
            throw errors::errorConverting(QStringLiteral("varchar"), QStringLiteral("numeric"));
        n.isInteger = false;
        n.d = *parsed;
        return n;
    }
    n.i = call.integer(index);
    return n;
}

void checkDivisor(const Number &divisor)
{
    if (divisor.isInteger ? divisor.i == 0 : divisor.d == 0.0)
        throw errors::divideByZero();
}

} // namespace

void fnAdd(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const int ta = call.sqliteType(0), tb = call.sqliteType(1);
    if (ta == SQLITE_BLOB && tb == SQLITE_BLOB)
        return call.result(call.value(0).toByteArray() + call.value(1).toByteArray());
    if ((ta == SQLITE_TEXT || ta == SQLITE_BLOB) && (tb == SQLITE_TEXT || tb == SQLITE_BLOB))
        return call.resultText(call.text(0) + call.text(1));
    const Number a = operand(call, 0, 1), b = operand(call, 1, 0);
    if (a.isInteger && b.isInteger) {
        qint64 sum = 0;
        if (__builtin_add_overflow(a.i, b.i, &sum))
            throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("bigint"));
        return call.resultInteger(sum);
    }
    call.resultReal(a.asDouble() + b.asDouble());
}

void fnDiv(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Number a = operand(call, 0, 1), b = operand(call, 1, 0);
    checkDivisor(b);
    if (a.isInteger && b.isInteger) {
        if (a.i == std::numeric_limits<qint64>::min() && b.i == -1)
            throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("bigint"));
        return call.resultInteger(a.i / b.i);
    }
    call.resultReal(a.asDouble() / b.asDouble());
}

void fnMod(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Number a = operand(call, 0, 1), b = operand(call, 1, 0);
    checkDivisor(b);
    if (a.isInteger && b.isInteger)
        return call.resultInteger(b.i == -1 ? 0 : a.i % b.i);
    call.resultReal(std::fmod(a.asDouble(), b.asDouble()));
}

void fnDateTimeAdd(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    DateTimeValue value;
    if (parseDateTime(call.text(0), call.settings(), -1, value) != DateParse::Ok)
        throw errors::dateTimeFromString();
    const DateTimeValue sum = fromDays(toDays(value) + call.real(1));
    if (!inRange(sum, false))
        throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("datetime"));
    call.resultText(toStorageText(sum));
}

void fnLike(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    std::optional<QChar> escape;
    if (call.count() > 2) {
        const QString e = call.text(2);
        if (!e.isEmpty())
            escape = e.front();
    }
    call.resultInteger(likeMatch(call.text(0), call.text(1), escape) ? 1 : 0);
}

} // namespace tsql::runtime
