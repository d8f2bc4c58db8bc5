// Exact numbers inside runtime functions: reading an argument as a decimal,
// the range of decimal, money and smallmoney results, and returning them.
#pragma once

#include "tsql/runtime/decimal.h"

#include <sqlite3.h>

namespace tsql::runtime {

// What an exact result is checked against; the numbers travel as SQL arguments.
enum class ExactKind { Numeric = 0, Money = 1, SmallMoney = 2 };

// The argument as a decimal: integers exactly, text as CAST(text AS numeric)
// reads it (8114 when it is no number), floats from 15 significant digits.
decimal::Value exactOperand(sqlite3_value *value);
// 8115 when value does not fit decimal(precision, scale) or the money type.
[[noreturn]] void exactOverflow(ExactKind kind);
void checkExactRange(const decimal::Value &value, int precision, ExactKind kind);
void resultExact(sqlite3_context *ctx, const decimal::Value &value);

} // namespace tsql::runtime
