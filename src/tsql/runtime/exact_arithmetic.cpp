// Arithmetic the translator types exactly: decimal and money operators
// (t_dec), integer operators checked against their type's range (t_int) and
// unary minus of a decimal (t_neg).
#include "tsql/runtime/functions.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/exact_values.h"

namespace tsql::runtime {

namespace {

struct IntegerRange {
    const char *name;
    qint64 low;
    qint64 high;
};

// Indexed by the type code t_int receives.
constexpr IntegerRange kIntegerRanges[] = {
    {"tinyint", 0, 255},
    {"smallint", -32768, 32767},
    {"int", INT32_MIN, INT32_MAX},
    {"bigint", INT64_MIN, INT64_MAX},
};

} // namespace

// t_dec(op, a, b, precision, scale, kind): a op b as decimal(precision, scale)
// or money (kind), rounded half away from zero.
void fnExact(Call &call)
{
    if (call.isNull(1) || call.isNull(2))
        return call.resultNull();
    const auto op = static_cast<decimal::Op>(call.integer(0));
    const decimal::Value a = exactOperand(call.raw(1));
    const decimal::Value b = exactOperand(call.raw(2));
    const int precision = int(call.integer(3));
    const auto kind = static_cast<ExactKind>(call.integer(5));
    if ((op == decimal::Op::Divide || op == decimal::Op::Modulo) && b.units == 0)
        throw errors::divideByZero();
    const auto result = decimal::apply(op, a, b, int(call.integer(4)));
    if (!result)
        exactOverflow(kind);
    checkExactRange(*result, precision, kind);
    resultExact(call.context(), *result);
}

// t_int(op, a, b, type): integer a op b; 8115 (int, bigint) or 220
// (tinyint, smallint) when the result leaves the type.
void fnIntegerArithmetic(Call &call)
{
    if (call.isNull(1) || call.isNull(2))
        return call.resultNull();
    const auto op = static_cast<decimal::Op>(call.integer(0));
    const __int128 a = call.integer(1), b = call.integer(2);
    const IntegerRange &range = kIntegerRanges[call.integer(3)];
    if ((op == decimal::Op::Divide || op == decimal::Op::Modulo) && b == 0)
        throw errors::divideByZero();
    __int128 r = 0;
    switch (op) {
    case decimal::Op::Add: r = a + b; break;
    case decimal::Op::Subtract: r = a - b; break;
    case decimal::Op::Multiply: r = a * b; break;
    case decimal::Op::Divide: r = a / b; break;
    case decimal::Op::Modulo: r = a % b; break;
    }
    if (r < range.low || r > range.high) {
        const QString name = QLatin1String(range.name);
        if (range.high <= 32767)
            throw errors::arithmeticOverflowValue(name, QString::number(qint64(r)));
        throw errors::arithmeticOverflow(QStringLiteral("expression"), name);
    }
    call.resultInteger(qint64(r));
}

// t_neg(x): -x keeping a decimal's scale.
void fnNegate(Call &call)
{
    switch (call.sqliteType(0)) {
    case SQLITE_NULL: return call.resultNull();
    case SQLITE_INTEGER: {
        const qint64 v = call.integer(0);
        if (v == INT64_MIN)
            throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("bigint"));
        return call.resultInteger(-v);
    }
    case SQLITE_FLOAT: return call.resultReal(-call.real(0));
    default: break;
    }
    decimal::Value v = exactOperand(call.raw(0));
    v.units = -v.units;
    resultExact(call.context(), v);
}

} // namespace tsql::runtime
