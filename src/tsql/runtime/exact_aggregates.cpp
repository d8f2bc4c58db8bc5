// SUM and AVG kept exact: decimals and money summed as 128-bit scaled
// integers, integers summed without wrapping and checked against their
// result type.
#include "tsql/runtime/exact_aggregates.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/exact_values.h"
#include "tsql/runtime/function_error.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace tsql::runtime {

namespace {

// State of one group. The decimal arguments after the value (scale and
// kind) are kept from the first row; without them (DISTINCT allows one
// argument) the first value's scale is used and the kind is numeric.
// SQLite aligns the state to 8 bytes only, so the 128-bit sum is kept in
// bytes and copied in and out.
struct Total {
    unsigned char sumBytes[sizeof(__int128)];
    qint64 count;
    bool overflow;
    int scale;
    int kind;
};

template <typename Body>
void guarded(sqlite3_context *ctx, Body body)
{
    try {
        body();
    } catch (const Error &error) {
        raise(ctx, error);
    }
}

__int128 sumOf(const Total &t)
{
    __int128 sum;
    std::memcpy(&sum, t.sumBytes, sizeof sum);
    return sum;
}

void setSum(Total &t, __int128 sum)
{
    std::memcpy(t.sumBytes, &sum, sizeof sum);
}

Total *total(sqlite3_context *ctx, int bytes)
{
    return static_cast<Total *>(sqlite3_aggregate_context(ctx, bytes));
}

void decimalStep(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    Total *t = total(ctx, sizeof(Total));
    if (!t)
        return sqlite3_result_error_nomem(ctx);
    guarded(ctx, [&] {
        decimal::Value v = exactOperand(argv[0]);
        if (argc == 3) {
            t->scale = sqlite3_value_int(argv[1]);
            t->kind = sqlite3_value_int(argv[2]);
        } else if (t->count == 0) {
            t->scale = v.scale;
        }
        if (v.scale != t->scale) {
            const auto rescaled = decimal::rescale(v, t->scale);
            if (!rescaled)
                exactOverflow(static_cast<ExactKind>(t->kind));
            v = *rescaled;
        }
        __int128 sum = 0;
        t->overflow |= __builtin_add_overflow(sumOf(*t), v.units, &sum);
        setSum(*t, sum);
        ++t->count;
    });
}

// A row leaving a window frame: its value taken off the total again.
void decimalInverse(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Total *t = total(ctx, sizeof(Total));
    if (!t || sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    guarded(ctx, [&] {
        decimal::Value v = exactOperand(argv[0]);
        if (const auto rescaled = decimal::rescale(v, t->scale))
            v = *rescaled;
        else
            exactOverflow(static_cast<ExactKind>(t->kind));
        setSum(*t, sumOf(*t) - v.units);
        --t->count;
    });
}

// SUM of decimal(p, s) is decimal(38, s); AVG is decimal(38, max(s, 6)); money stays money.
template <bool average>
void decimalFinal(sqlite3_context *ctx)
{
    Total *t = total(ctx, 0);
    if (!t || t->count == 0)
        return sqlite3_result_null(ctx);
    guarded(ctx, [&] {
        const auto kind = static_cast<ExactKind>(t->kind);
        if (t->overflow)
            exactOverflow(kind);
        decimal::Value value{sumOf(*t), t->scale};
        checkExactRange(value, decimal::kMaxPrecision, kind);
        if (average) {
            const int scale = kind == ExactKind::Numeric ? std::max(t->scale, 6) : t->scale;
            const auto quotient = decimal::apply(decimal::Op::Divide, value, decimal::fromInteger(t->count), scale);
            if (!quotient)
                exactOverflow(kind);
            value = *quotient;
        }
        resultExact(ctx, value);
    });
}

void integerStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    Total *t = total(ctx, sizeof(Total));
    if (!t)
        return sqlite3_result_error_nomem(ctx);
    setSum(*t, sumOf(*t) + sqlite3_value_int64(argv[0]));
    ++t->count;
}

void integerInverse(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Total *t = total(ctx, sizeof(Total));
    if (!t || sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    setSum(*t, sumOf(*t) - sqlite3_value_int64(argv[0]));
    --t->count;
}

// SUM and AVG of tinyint, smallint and int are int, of bigint bigint (8115 beyond).
template <bool average>
void integerFinal(sqlite3_context *ctx)
{
    Total *t = total(ctx, 0);
    if (!t || t->count == 0)
        return sqlite3_result_null(ctx);
    guarded(ctx, [&] {
        const bool big = *static_cast<const bool *>(sqlite3_user_data(ctx));
        const __int128 low = big ? INT64_MIN : INT32_MIN, high = big ? INT64_MAX : INT32_MAX;
        const __int128 sum = sumOf(*t);
        if (sum < low || sum > high)
            throw errors::arithmeticOverflow(QStringLiteral("expression"),
                                             big ? QStringLiteral("bigint") : QStringLiteral("int"));
        sqlite3_result_int64(ctx, qint64(average ? sum / t->count : sum));
    });
}

using Step = void (*)(sqlite3_context *, int, sqlite3_value **);
using Final = void (*)(sqlite3_context *);

// The final function also gives a window's current value: it leaves the state as it is.
struct Aggregate {
    const char *name;
    int args;
    Step step;
    Final final;
    Step inverse;
    bool big;  // integer result is bigint
};

constexpr Aggregate kAggregates[] = {
    {"t_dsum", 3, decimalStep, decimalFinal<false>, decimalInverse, false},
    {"t_dsum", 1, decimalStep, decimalFinal<false>, decimalInverse, false},
    {"t_davg", 3, decimalStep, decimalFinal<true>, decimalInverse, false},
    {"t_davg", 1, decimalStep, decimalFinal<true>, decimalInverse, false},
    {"t_isum", 1, integerStep, integerFinal<false>, integerInverse, false},
    {"t_iavg", 1, integerStep, integerFinal<true>, integerInverse, false},
    {"t_bigsum", 1, integerStep, integerFinal<false>, integerInverse, true},
    {"t_bigavg", 1, integerStep, integerFinal<true>, integerInverse, true},
};

} // namespace

void registerExactAggregates(sqlite3 *db)
{
    for (const Aggregate &a : kAggregates) {
        const int rc = sqlite3_create_window_function(db, a.name, a.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                      const_cast<bool *>(&a.big), a.step, a.final, a.final, a.inverse,
                                                      nullptr);
        if (rc != SQLITE_OK)
            throw std::runtime_error(std::string("registering ") + a.name + ": " + sqlite3_errmsg(db));
    }
}

} // namespace tsql::runtime
