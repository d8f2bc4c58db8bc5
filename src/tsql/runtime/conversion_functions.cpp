// t_cast, t_convert and t_store: conversions emitted for CAST, CONVERT and
// values written into columns. Values already in the target's storage form
// pass through without a round trip through QVariant.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/codepage.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/exact_values.h"

#include <QDate>

#include <limits>
#include <string>
#include <unordered_map>

namespace tsql::runtime {

namespace {

// Typespecs repeat for every row: parsed once per thread.
const SqlType &typeOf(std::string_view typeText)
{
    thread_local std::unordered_map<std::string, SqlType> cache;
    const std::string key(typeText);
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    const auto type = parseTypeSpec(QString::fromUtf8(typeText.data(), static_cast<qsizetype>(typeText.size())));
    if (!type)
        throw errors::undefinedSystemType(QString::fromUtf8(typeText.data(), static_cast<qsizetype>(typeText.size())));
    return cache.emplace(key, *type).first->second;
}

bool fitsInteger(qint64 v, TypeId id)
{
    switch (id) {
    case TypeId::TinyInt: return v >= 0 && v <= 255;
    case TypeId::SmallInt: return v >= -32768 && v <= 32767;
    case TypeId::Int: return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    case TypeId::BigInt: return true;
    case TypeId::Bit: return v == 0 || v == 1;
    default: return false;
    }
}

// Characters of UTF-8 text that code page 1254 holds, or -1 when a
// character is outside it (or beyond two UTF-8 bytes).
qsizetype codePageLength(std::string_view text)
{
    qsizetype chars = 0;
    for (size_t i = 0; i < text.size(); ++i, ++chars) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80)
            continue;
        if (b < 0xC2 || b > 0xDF || i + 1 >= text.size())
            return -1;
        const char16_t c = static_cast<char16_t>(((b & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
        if (codepage::toByte(QChar(c)) == '?')
            return -1;
    }
    return chars;
}

// Text already in the datetime storage form, on the 1/300 s grid and in range.
bool isStoredDateTime(std::string_view t, bool small)
{
    static constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd.ddd";
    if (t.size() != shape.size())
        return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? (t[i] < '0' || t[i] > '9') : t[i] != shape[i])
            return false;
    auto number = [&](size_t from, size_t count) {
        int v = 0;
        for (size_t i = from; i < from + count; ++i)
            v = v * 10 + (t[i] - '0');
        return v;
    };
    const int year = number(0, 4), ms = number(20, 3);
    const bool onGrid = small ? number(17, 2) == 0 && ms == 0 : ((ms * 3 + 5) / 10 * 10 + 1) / 3 == ms;
    const bool inYears = small ? year >= 1900 && year <= 2078 : year >= 1753;
    return onGrid && inYears && QDate::isValid(year, number(5, 2), number(8, 2)) && number(11, 2) < 24
        && number(14, 2) < 60 && number(17, 2) < 60;
}

// True when the argument already is what converting it would give.
bool unchanged(const Call &call, int i, const SqlType &target, int style)
{
    switch (call.sqliteType(i)) {
    case SQLITE_INTEGER:
        return target.isInteger() && fitsInteger(call.integer(i), target.id);
    case SQLITE_FLOAT:
        return target.id == TypeId::Float;
    case SQLITE_TEXT: {
        const std::string_view text = call.utf8(i);
        if (target.isDateTime())
            return isStoredDateTime(text, target.id == TypeId::SmallDateTime);
        if (!target.isCharacter() || target.isFixedLength() || style >= 0)
            return false;
        if (target.isUnicode()) {
            // UTF-8 has at least one byte per character, so a short text fits
            return target.maxChars() < 0 || text.size() <= static_cast<size_t>(target.maxChars());
        }
        const qsizetype chars = codePageLength(text);
        return chars >= 0 && (target.maxChars() < 0 || chars <= target.maxChars());
    }
    default:
        return false;
    }
}

// An integer or plain decimal text into an exact type it fits, without a
// trip through QVariant; false leaves every other case (and the errors) to convert().
bool convertedExactly(Call &call, int i, const SqlType &target)
{
    std::optional<decimal::Value> value;
    if (call.sqliteType(i) == SQLITE_INTEGER)
        value = decimal::fromInteger(call.integer(i));
    else if (call.isText(i))
        value = decimal::parse(call.utf8(i));
    const auto scaled = value ? decimal::rescale(*value, target.scale) : std::nullopt;
    const bool money = target.id == TypeId::Money || target.id == TypeId::SmallMoney;
    if (!scaled || !(money ? decimal::fitsMoney(*scaled, target.id == TypeId::SmallMoney)
                           : decimal::fits(*scaled, target.precision)))
        return false;
    resultExact(call.context(), *scaled);
    return true;
}

void convertArgument(Call &call, int valueIndex, const SqlType &target, const Conversion &how)
{
    if (call.isNull(valueIndex))
        return call.resultNull();
    if (!how.source && unchanged(call, valueIndex, target, how.style))
        return call.resultArgument(valueIndex);
    if (target.isExactNumeric() && convertedExactly(call, valueIndex, target))
        return;
    call.result(convert(call.value(valueIndex), target, call.settings(), how));
}

std::optional<SqlType> sourceType(const Call &call, int i)
{
    if (call.count() > i && !call.isNull(i))
        return typeOf(call.utf8(i));
    return std::nullopt;
}

} // namespace

// t_cast(value, 'typespec' [, 'source typespec'])
void fnCast(Call &call)
{
    Conversion how;
    how.source = sourceType(call, 2);
    convertArgument(call, 0, typeOf(call.utf8(1)), how);
}

// t_convert('typespec', value [, style [, 'source typespec']])
void fnConvert(Call &call)
{
    Conversion how;
    if (call.count() > 2 && !call.isNull(2))
        how.style = static_cast<int>(call.integer(2));
    how.source = sourceType(call, 3);
    convertArgument(call, 1, typeOf(call.utf8(0)), how);
}

// t_store(value, 'typespec' [, 'source typespec'])
void fnStore(Call &call)
{
    Conversion how;
    how.kind = ConversionKind::Store;
    how.source = sourceType(call, 2);
    convertArgument(call, 0, typeOf(call.utf8(1)), how);
}

// TRY_CAST and TRY_CONVERT: a value that does not convert gives NULL; a
// conversion the types never allow (529) is still an error.
template <FunctionBody body>
void attempted(Call &call)
{
    try {
        body(call);
    } catch (const Error &error) {
        if (error.message().number == 529)
            throw;
        call.resultNull();
    }
}

void fnTryCast(Call &call)
{
    attempted<fnCast>(call);
}

void fnTryConvert(Call &call)
{
    attempted<fnConvert>(call);
}

} // namespace tsql::runtime
