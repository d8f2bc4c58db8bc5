// Math built-ins: ABS, ROUND, FLOOR, CEILING, SIGN, POWER, SQRT, RAND, ISNUMERIC.
// Integers stay integers, decimals exact decimal text; other numbers are REAL.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/exact_values.h"
#include "tsql/runtime/numbers.h"

#include <QRandomGenerator>

#include <cmath>
#include <limits>

namespace tsql::runtime {

namespace {

bool isIntegerArg(const Call &call, int i)
{
    return call.sqliteType(i) == SQLITE_INTEGER;
}

// A decimal argument (decimal text) taken exactly; nullopt for any other value.
std::optional<decimal::Value> exactArg(const Call &call, int i)
{
    if (!call.isText(i))
        return std::nullopt;
    const std::string_view text = call.utf8(i);
    return decimal::parse(text);
}

// The value rounded (or cut toward zero) to digits decimals, keeping its scale.
decimal::Value roundExact(decimal::Value v, int digits, bool truncate)
{
    if (digits >= v.scale)
        return v;
    const int drop = v.scale - digits;
    if (drop > decimal::kMaxPrecision)
        return {0, v.scale};
    const decimal::Units step = decimal::power10(drop);
    decimal::Units q = v.units / step;
    const decimal::Units r = v.units % step;
    if (!truncate && (r < 0 ? -r : r) * 2 >= step)
        q += v.units < 0 ? -1 : 1;
    return {q * step, v.scale};
}

// FLOOR (up false) or CEILING of a decimal: a whole number without decimals.
decimal::Value wholeExact(decimal::Value v, bool up)
{
    const decimal::Units step = decimal::power10(v.scale);
    decimal::Units q = v.units / step;
    const decimal::Units r = v.units % step;
    if (up && r > 0)
        ++q;
    if (!up && r < 0)
        --q;
    return {q, 0};
}

} // namespace

void fnAbs(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (isIntegerArg(call, 0)) {
        const qint64 v = call.integer(0);
        if (v == std::numeric_limits<qint64>::min())
            throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("bigint"));
        return call.resultInteger(v < 0 ? -v : v);
    }
    if (auto v = exactArg(call, 0)) {
        v->units = v->units < 0 ? -v->units : v->units;
        return resultExact(call.context(), *v);
    }
    call.resultReal(std::fabs(call.real(0)));
}

// ROUND(x, digits [, truncate])
void fnRound(Call &call)
{
    if (call.isNull(0) || call.isNull(1))
        return call.resultNull();
    const int digits = static_cast<int>(std::clamp<qint64>(call.integer(1), -38, 38));
    const bool truncate = call.count() > 2 && !call.isNull(2) && call.integer(2) != 0;
    if (isIntegerArg(call, 0)) {
        const qint64 v = call.integer(0);
        if (digits >= 0)
            return call.resultInteger(v);
        const double r = truncate ? numbers::truncateTo(static_cast<double>(v), digits)
                                  : numbers::roundHalfAway(static_cast<double>(v), digits);
        return call.resultInteger(static_cast<qint64>(r));
    }
    if (const auto exact = exactArg(call, 0))
        return resultExact(call.context(), roundExact(*exact, digits, truncate));
    const double v = call.real(0);
    call.resultReal(truncate ? numbers::truncateTo(v, digits) : numbers::roundHalfAway(v, digits));
}

void fnFloor(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (isIntegerArg(call, 0))
        return call.resultInteger(call.integer(0));
    if (const auto exact = exactArg(call, 0))
        return resultExact(call.context(), wholeExact(*exact, false));
    call.resultReal(std::floor(call.real(0)));
}

void fnCeiling(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (isIntegerArg(call, 0))
        return call.resultInteger(call.integer(0));
    if (const auto exact = exactArg(call, 0))
        return resultExact(call.context(), wholeExact(*exact, true));
    call.resultReal(std::ceil(call.real(0)));
}

void fnSign(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (isIntegerArg(call, 0)) {
        const qint64 v = call.integer(0);
        return call.resultInteger(v > 0 ? 1 : v < 0 ? -1 : 0);
    }
    if (auto v = exactArg(call, 0)) {
        v->units = (v->units > 0 ? 1 : v->units < 0 ? -1 : 0) * decimal::power10(v->scale);
        return resultExact(call.context(), *v);
    }
    const double v = call.real(0);
    call.resultReal(v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0);
}

// POWER keeps the type of its first argument: POWER(2, -1) is 0.
void fnPower(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const double result = std::pow(call.real(0), call.real(1));
    if (!std::isfinite(result))
        throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("float"));
    if (isIntegerArg(call, 0)) {
        if (std::fabs(result) >= 9.2233720368547758e18)
            throw errors::arithmeticOverflow(QStringLiteral("expression"), QStringLiteral("bigint"));
        return call.resultInteger(static_cast<qint64>(std::trunc(result)));
    }
    call.resultReal(result);
}

void fnSqrt(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const double v = call.real(0);
    if (v < 0)
        throw errors::invalidFloatingPoint();
    call.resultReal(std::sqrt(v));
}

// RAND([seed]): a seed starts a repeatable sequence.
void fnRand(Call &call)
{
    if (call.count() > 0 && !call.isNull(0)) {
        QRandomGenerator seeded(static_cast<quint32>(call.integer(0)));
        return call.resultReal(seeded.generateDouble());
    }
    call.resultReal(QRandomGenerator::global()->generateDouble());
}

void fnIsNumeric(Call &call)
{
    switch (call.sqliteType(0)) {
    case SQLITE_NULL: case SQLITE_BLOB: return call.resultInteger(0);
    case SQLITE_INTEGER: case SQLITE_FLOAT: return call.resultInteger(1);
    default: return call.resultInteger(numbers::looksNumeric(call.text(0)) ? 1 : 0);
    }
}

} // namespace tsql::runtime
