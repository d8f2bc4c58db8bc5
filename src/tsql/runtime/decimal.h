// Exact decimal numbers as SQL Server keeps decimal, numeric, money and
// smallmoney: a signed integer of at most 38 digits scaled by a power of ten.
// Values travel through SQLite as text with exactly their type's decimals
// ('-12.50'); the T_DECIMAL collation orders such text by its value.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tsql::decimal {

using Units = __int128;
inline constexpr int kMaxPrecision = 38;
// Name under which the ordering collation is registered in SQLite.
inline constexpr char kCollation[] = "T_DECIMAL";

struct Value {
    Units units = 0;
    int scale = 0;
};

// Precision and scale of a decimal type.
struct Shape {
    int precision = 18;
    int scale = 0;
};

enum class Op { Add, Subtract, Multiply, Divide, Modulo };

// 10^n for n in 0..38.
Units power10(int n);
// True when the value lies in money's range (smallmoney's with small).
bool fitsMoney(const Value &value, bool small);
// True when |value| has at most precision - scale digits before the point.
bool fits(const Value &value, int precision);

// Text as CAST(text AS numeric) reads it: blanks around, a sign, digits with
// at most one point, no exponent. Keeps the text's decimals (more than 38
// digits are rounded off the right). nullopt when it is no such number or
// its integer part has more than 38 digits.
std::optional<Value> parse(std::string_view text);
std::optional<Value> parse(QStringView text);
// A float rounded to its 15 significant digits; nullopt past 38 digits.
std::optional<Value> fromDouble(double value);
Value fromInteger(qint64 value);
double toDouble(const Value &value);
// The value rounded half away from zero (or widened) to scale; nullopt past 38 digits.
std::optional<Value> rescale(const Value &value, int scale);
// The integer part (toward zero); nullopt past 64 bits.
std::optional<qint64> truncated(const Value &value);
// Exactly value.scale decimals, '0' before a leading point, no '-' on zero.
std::string format(const Value &value);
QString toText(const Value &value);

// a op b rounded half away from zero to scale. nullopt when the result has
// more than 38 digits or the divisor of / and % is zero (check it first).
std::optional<Value> apply(Op op, const Value &a, const Value &b, int scale);
// Precision and scale of decimal(a) op decimal(b) as SQL Server types it,
// with the scale given up above precision 38 (never below 6 for * and /).
Shape resultShape(Op op, Shape a, Shape b);

int compare(const Value &a, const Value &b);
// Orders number text by value (non-numbers after numbers, by bytes).
int compareText(std::string_view a, std::string_view b);
// SQLite collation callback (user data unused).
int sqliteCompare(void *, int lengthA, const void *a, int lengthB, const void *b);

} // namespace tsql::decimal
