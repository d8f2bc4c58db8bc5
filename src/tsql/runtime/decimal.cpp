// Exact decimal values: parsing, formatting, rounding and arithmetic. The
// 128-bit units hold 38 digits; products and quotients go through
// Boost.Multiprecision's 512-bit integers, wide enough for a 38-digit value
// scaled by another 76 digits.
#include "tsql/runtime/decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <cstdio>

namespace tsql::decimal {

namespace {

using Wide = boost::multiprecision::int512_t;
using Magnitude = unsigned __int128;

constexpr std::array<Units, kMaxPrecision + 1> kPowers = [] {
    std::array<Units, kMaxPrecision + 1> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

Wide widen(Units units)
{
    const bool negative = units < 0;
    const Magnitude m = negative ? -static_cast<Magnitude>(units) : static_cast<Magnitude>(units);
    Wide w(static_cast<std::uint64_t>(m >> 64));
    w <<= 64;
    w += static_cast<std::uint64_t>(m);
    return negative ? Wide(-w) : w;
}

Wide widePower10(int n)
{
    return boost::multiprecision::pow(Wide(10), static_cast<unsigned>(n));
}

// The units when |w| keeps within 38 digits.
std::optional<Units> narrow(const Wide &w)
{
    static const Wide limit = widen(kPowers[kMaxPrecision]);
    const bool negative = w < 0;
    const Wide m = negative ? Wide(-w) : w;
    if (m >= limit)
        return std::nullopt;
    const auto low = static_cast<std::uint64_t>(m & Wide(UINT64_MAX));
    const auto high = static_cast<std::uint64_t>(m >> 64);
    const Units units = static_cast<Units>((static_cast<Magnitude>(high) << 64) | low);
    return negative ? -units : units;
}

// n / d rounded half away from zero.
Wide roundedQuotient(const Wide &n, const Wide &d)
{
    Wide q = n / d;
    const Wide r = n % d;
    if (abs(r) * 2 >= abs(d))
        q += (n < 0) != (d < 0) ? -1 : 1;
    return q;
}

Magnitude magnitude(Units units)
{
    return units < 0 ? -static_cast<Magnitude>(units) : static_cast<Magnitude>(units);
}

// n / d rounded half away from zero in 128 bits (|n| < 10^38, d != 0).
Units roundedQuotient128(Units n, Units d)
{
    Units q = n / d;
    if (magnitude(n % d) * 2 >= magnitude(d))
        q += (n < 0) != (d < 0) ? -1 : 1;
    return q;
}

// units moved from one scale to another in 128 bits; nullopt when that
// could leave 38 digits (the wide integers take over).
std::optional<Units> atScale128(Units units, int from, int to)
{
    if (to >= from) {
        const int shift = to - from;
        if (shift > kMaxPrecision || magnitude(units) >= static_cast<Magnitude>(kPowers[size_t(kMaxPrecision - shift)]))
            return std::nullopt;
        return units * kPowers[size_t(shift)];
    }
    const int drop = from - to;
    return drop > kMaxPrecision ? std::nullopt : std::optional<Units>(roundedQuotient128(units, kPowers[size_t(drop)]));
}

// a op b in 128 bits when operands and result keep within 38 digits.
std::optional<Value> apply128(Op op, const Value &a, const Value &b, int scale)
{
    const int common = std::max(a.scale, b.scale);
    Units result = 0;
    int resultScale = common;
    switch (op) {
    case Op::Add:
    case Op::Subtract:
    case Op::Modulo: {
        const auto x = atScale128(a.units, a.scale, common), y = atScale128(b.units, b.scale, common);
        if (!x || !y)
            return std::nullopt;
        if (op == Op::Modulo)
            result = *x % *y;
        else if (op == Op::Add ? __builtin_add_overflow(*x, *y, &result) : __builtin_sub_overflow(*x, *y, &result))
            return std::nullopt;
        break;
    }
    case Op::Multiply:
        if (magnitude(a.units) >= Magnitude(kPowers[19]) || magnitude(b.units) >= Magnitude(kPowers[19]))
            return std::nullopt;
        result = a.units * b.units;
        resultScale = a.scale + b.scale;
        break;
    case Op::Divide: {
        if (scale + b.scale < a.scale)
            return std::nullopt;
        const auto n = atScale128(a.units, a.scale, scale + b.scale);
        if (!n)
            return std::nullopt;
        return Value{roundedQuotient128(*n, b.units), scale};
    }
    }
    const auto units = atScale128(result, resultScale, scale);
    if (!units || magnitude(*units) >= Magnitude(kPowers[kMaxPrecision]))
        return std::nullopt;
    return Value{*units, scale};
}

Wide atScale(const Wide &units, int from, int to)
{
    return to >= from ? Wide(units * widePower10(to - from)) : roundedQuotient(units, widePower10(from - to));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A number text split into its parts; valid false for anything else.
struct Parts {
    bool valid = false;
    bool negative = false;
    std::string_view integer;   // without leading zeros
    std::string_view fraction;
};

Parts split(std::string_view text)
{
    Parts parts;
    size_t i = 0, end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    const size_t intStart = i;
    while (i < end && text[i] >= '0' && text[i] <= '9')
        ++i;
    size_t intEnd = i;
    size_t fracStart = i, fracEnd = i;
    if (i < end && text[i] == '.') {
        fracStart = ++i;
        while (i < end && text[i] >= '0' && text[i] <= '9')
            ++i;
        fracEnd = i;
    }
    if (i != end || (intEnd == intStart && fracEnd == fracStart))
        return parts;
    size_t lead = intStart;
    while (lead < intEnd && text[lead] == '0')
        ++lead;
    parts.integer = text.substr(lead, intEnd - lead);
    parts.fraction = text.substr(fracStart, fracEnd - fracStart);
    parts.valid = true;
    return parts;
}

bool isZero(const Parts &p)
{
    return p.integer.empty() && p.fraction.find_first_not_of('0') == std::string_view::npos;
}

int compareMagnitude(const Parts &a, const Parts &b)
{
    if (a.integer.size() != b.integer.size())
        return a.integer.size() < b.integer.size() ? -1 : 1;
    if (const int c = a.integer.compare(b.integer))
        return c < 0 ? -1 : 1;
    const size_t n = std::max(a.fraction.size(), b.fraction.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = i < a.fraction.size() ? a.fraction[i] : '0';
        const char y = i < b.fraction.size() ? b.fraction[i] : '0';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

Units power10(int n)
{
    return kPowers[static_cast<size_t>(n)];
}

bool fits(const Value &value, int precision)
{
    const Units limit = kPowers[static_cast<size_t>(std::clamp(precision, 0, kMaxPrecision))];
    return value.units < limit && value.units > -limit;
}

bool fitsMoney(const Value &value, bool small)
{
    const auto atFour = rescale(value, 4);
    const Units low = small ? INT32_MIN : INT64_MIN, high = small ? INT32_MAX : INT64_MAX;
    return atFour && atFour->units >= low && atFour->units <= high;
}

std::optional<Value> parse(std::string_view text)
{
    const Parts parts = split(text);
    if (!parts.valid || parts.integer.size() > size_t(kMaxPrecision))
        return std::nullopt;
    const int keep = std::min<int>(int(parts.fraction.size()), kMaxPrecision - int(parts.integer.size()));
    Magnitude m = 0;
    for (const char c : parts.integer)
        m = m * 10 + Magnitude(c - '0');
    for (int i = 0; i < keep; ++i)
        m = m * 10 + Magnitude(parts.fraction[size_t(i)] - '0');
    if (size_t(keep) < parts.fraction.size() && parts.fraction[size_t(keep)] >= '5')
        ++m;
    Value value{static_cast<Units>(m), keep};
    if (!fits(value, kMaxPrecision)) {
        if (keep == 0)
            return std::nullopt;
        value = {static_cast<Units>((m + 5) / 10), keep - 1};
    }
    if (parts.negative)
        value.units = -value.units;
    return value;
}

std::optional<Value> parse(QStringView text)
{
    return parse(std::string_view(text.toLatin1().toStdString()));
}

std::optional<Value> fromDouble(double value)
{
    if (!(value > -1e38 && value < 1e38))
        return std::nullopt;
    // 15 significant digits (a float's precision), rounded by printf
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(14 - magnitude, 0, kMaxPrecision);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return parse(std::string_view(buffer));
}

Value fromInteger(qint64 value)
{
    return {static_cast<Units>(value), 0};
}

double toDouble(const Value &value)
{
    const std::string text = format(value);
    return std::strtod(text.c_str(), nullptr);
}

std::optional<Value> rescale(const Value &value, int scale)
{
    if (scale == value.scale)
        return value;
    if (const auto units = atScale128(value.units, value.scale, scale))
        return Value{*units, scale};
    const auto units = narrow(atScale(widen(value.units), value.scale, scale));
    if (!units)
        return std::nullopt;
    return Value{*units, scale};
}

std::optional<qint64> truncated(const Value &value)
{
    const Units whole = value.units / kPowers[size_t(value.scale)];
    if (whole > INT64_MAX || whole < INT64_MIN)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

std::string format(const Value &value)
{
    Magnitude m = value.units < 0 ? -static_cast<Magnitude>(value.units) : static_cast<Magnitude>(value.units);
    char digits[48];
    int n = 0;
    do {
        digits[n++] = char('0' + int(m % 10));
        m /= 10;
    } while (m != 0);
    while (n <= value.scale)
        digits[n++] = '0';
    std::string text;
    text.reserve(size_t(n + 2));
    if (value.units < 0)
        text.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        text.push_back(digits[i]);
        if (i == value.scale && i > 0)
            text.push_back('.');
    }
    return text;
}

QString toText(const Value &value)
{
    return QString::fromLatin1(format(value));
}

std::optional<Value> apply(Op op, const Value &a, const Value &b, int scale)
{
    if ((op == Op::Divide || op == Op::Modulo) && b.units == 0)
        return std::nullopt;
    if (const auto narrow = apply128(op, a, b, scale))
        return narrow;
    const Wide x = widen(a.units), y = widen(b.units);
    const int common = std::max(a.scale, b.scale);
    Wide result;
    int resultScale = common;
    switch (op) {
    case Op::Add:
        result = atScale(x, a.scale, common) + atScale(y, b.scale, common);
        break;
    case Op::Subtract:
        result = atScale(x, a.scale, common) - atScale(y, b.scale, common);
        break;
    case Op::Multiply:
        result = x * y;
        resultScale = a.scale + b.scale;
        break;
    case Op::Divide: {
        if (b.units == 0)
            return std::nullopt;
        const int shift = scale + b.scale - a.scale;
        const Wide n = shift >= 0 ? Wide(x * widePower10(shift)) : x;
        const Wide d = shift >= 0 ? y : Wide(y * widePower10(-shift));
        const auto units = narrow(roundedQuotient(n, d));
        return units ? std::optional<Value>(Value{*units, scale}) : std::nullopt;
    }
    case Op::Modulo:
        if (b.units == 0)
            return std::nullopt;
        result = atScale(x, a.scale, common) % atScale(y, b.scale, common);
        break;
    }
    const auto units = narrow(atScale(result, resultScale, scale));
    return units ? std::optional<Value>(Value{*units, scale}) : std::nullopt;
}

Shape resultShape(Op op, Shape a, Shape b)
{
    const int integralA = a.precision - a.scale, integralB = b.precision - b.scale;
    Shape r;
    switch (op) {
    case Op::Add:
    case Op::Subtract:
        r.scale = std::max(a.scale, b.scale);
        r.precision = r.scale + std::max(integralA, integralB) + 1;
        if (r.precision > kMaxPrecision)
            r.scale = std::max(0, kMaxPrecision - std::max(integralA, integralB));
        break;
    case Op::Multiply:
    case Op::Divide:
        if (op == Op::Multiply) {
            r.precision = a.precision + b.precision + 1;
            r.scale = a.scale + b.scale;
        } else {
            r.scale = std::max(6, a.scale + b.precision + 1);
            r.precision = integralA + b.scale + r.scale;
        }
        if (r.precision > kMaxPrecision) {
            const int integral = r.precision - r.scale;
            if (integral <= 32)
                r.scale = std::min(r.scale, kMaxPrecision - integral);
            else if (r.scale > 6)
                r.scale = 6;
        }
        break;
    case Op::Modulo:
        r.scale = std::max(a.scale, b.scale);
        r.precision = std::min(integralA, integralB) + r.scale;
        break;
    }
    r.precision = std::min(r.precision, kMaxPrecision);
    return r;
}

int compare(const Value &a, const Value &b)
{
    const Wide x = atScale(widen(a.units), a.scale, std::max(a.scale, b.scale));
    const Wide y = atScale(widen(b.units), b.scale, std::max(a.scale, b.scale));
    return x < y ? -1 : (x > y ? 1 : 0);
}

int compareText(std::string_view a, std::string_view b)
{
    const Parts x = split(a), y = split(b);
    if (!x.valid || !y.valid) {
        if (x.valid != y.valid)
            return x.valid ? -1 : 1;
        const int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const bool negX = x.negative && !isZero(x), negY = y.negative && !isZero(y);
    if (negX != negY)
        return negX ? -1 : 1;
    const int c = compareMagnitude(x, y);
    return negX ? -c : c;
}

int sqliteCompare(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareText(std::string_view(static_cast<const char *>(a), size_t(lengthA)),
                       std::string_view(static_cast<const char *>(b), size_t(lengthB)));
}

} // namespace tsql::decimal
