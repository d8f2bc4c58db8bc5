// Value conversion between SQL Server types: CAST/CONVERT, implicit
// conversion of operands and conversion on store with truncation checks.
#include "tsql/runtime/conversion.h"

#include "tsql/runtime/codepage.h"
#include "tsql/runtime/datetime.h"
#include "tsql/runtime/decimal.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/numbers.h"
#include "tsql/runtime/temporal.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tsql {

namespace {

// The value with the type it is converted from.
struct Source {
    const QVariant &value;
    SqlType type;
    bool typeKnown;  // false: a double of unknown exact type
};

QString typeName(const SqlType &type)
{
    if (type.id == TypeId::SysName)
        return QStringLiteral("nvarchar");
    if (type.id == TypeId::Decimal || type.id == TypeId::Numeric)
        return QStringLiteral("numeric");
    return type.name();
}

// A stored or client number as a decimal: integers and decimal text exactly,
// floats from 15 significant digits; nullopt when it is neither.
std::optional<decimal::Value> exactOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::Bool: case QMetaType::UInt:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long:
        return decimal::fromInteger(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return decimal::fromDouble(value.toDouble());
    default:
        return decimal::parse(QStringView(value.toString()));
    }
}

// A stored exact value as text with exactly scale decimals.
QString exactText(const QVariant &stored, int scale)
{
    const auto value = exactOf(stored);
    const auto scaled = value ? decimal::rescale(*value, scale) : std::nullopt;
    return scaled ? decimal::toText(*scaled) : stored.toString();
}

bool isDateStyle(int style)
{
    return style >= 0 && !formatDateTime(DateTimeValue{QDate(1900, 1, 1), 0}, style, SessionSettings{}).isNull();
}

DateTimeValue dateTimeOf(const QVariant &value, const SessionSettings &settings)
{
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        return makeDateTime(dt.date(), dt.time().msecsSinceStartOfDay());
    }
    if (value.typeId() == QMetaType::QDate)
        return DateTimeValue{value.toDate(), 0};
    DateTimeValue parsed;
    if (parseDateTime(value.toString(), settings, -1, parsed) != DateParse::Ok)
        throw errors::dateTimeFromString();
    return parsed;
}

// A date, time, datetime2 or datetimeoffset value (client values too).
TemporalValue temporalOf(const QVariant &value, const SessionSettings &settings)
{
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return fromDateTime(dateTimeOf(value, settings));
    if (const auto stored = fromTemporalText(value.toString()))
        return *stored;
    TemporalValue parsed;
    if (parseTemporal(value.toString(), settings, -1, parsed) != DateParse::Ok)
        throw errors::dateTimeFromString();
    return parsed;
}

// date, time, datetime2 and datetimeoffset convert to numbers nowhere.
void refuseTemporal(const Source &src, const SqlType &target, const Conversion &how)
{
    if (!src.type.isTemporal() || src.type.isDateTime())
        return;
    if (how.kind != ConversionKind::Explicit)
        throw errors::operandTypeClash(typeName(src.type), typeName(target));
    throw errors::explicitConversion(typeName(src.type), typeName(target));
}

qint64 integerRangeMin(TypeId id)
{
    switch (id) {
    case TypeId::TinyInt: return 0;
    case TypeId::SmallInt: return -32768;
    case TypeId::Int: return std::numeric_limits<qint32>::min();
    default: return std::numeric_limits<qint64>::min();
    }
}

qint64 integerRangeMax(TypeId id)
{
    switch (id) {
    case TypeId::TinyInt: return 255;
    case TypeId::SmallInt: return 32767;
    case TypeId::Int: return std::numeric_limits<qint32>::max();
    default: return std::numeric_limits<qint64>::max();
    }
}

void refuseImplicit(const Source &src, const SqlType &target, const Conversion &how)
{
    if (how.kind != ConversionKind::Explicit)
        throw errors::implicitConversion(typeName(src.type), typeName(target));
}

QVariant toInteger(const Source &src, const SqlType &target, const Conversion &how)
{
    const SqlType &from = src.type;
    refuseTemporal(src, target, how);
    qint64 result = 0;
    if (from.isCharacter()) {
        const QString text = src.value.toString();
        if (target.id == TypeId::Bit) {
            const QString t = text.trimmed();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return qint64(1);
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return qint64(0);
        }
        const auto parsed = numbers::parseInteger(text);
        if (!parsed) {
            static const QRegularExpression longDigits(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
            if (longDigits.match(text).hasMatch() && target.id != TypeId::Bit) {
                if (target.id == TypeId::BigInt)
                    throw errors::errorConverting(typeName(from), target.name());
                throw errors::conversionOverflow(typeName(from), text, target.name());
            }
            throw errors::conversionFailed(typeName(from), text, target.name());
        }
        if (target.id == TypeId::Bit)
            return qint64(*parsed != 0);
        if (*parsed < integerRangeMin(target.id) || *parsed > integerRangeMax(target.id))
            throw errors::conversionOverflow(typeName(from), text, target.name());
        return *parsed;
    }
    if (from.isDateTime()) {
        refuseImplicit(src, target, how);
        result = std::llround(toDays(dateTimeOf(src.value, SessionSettings{})));
    } else if (from.isBinary()) {
        refuseImplicit(src, target, how);
        for (const char b : src.value.toByteArray())
            result = (result << 8) | static_cast<unsigned char>(b);
    } else if (from.id == TypeId::UniqueIdentifier) {
        throw errors::operandTypeClash(typeName(from), target.name());
    } else if (from.isInteger()) {
        result = src.value.toLongLong();
    } else if (from.isExactNumeric() && src.typeKnown) {
        const auto v = exactOf(src.value);
        if (target.id == TypeId::Bit)
            return qint64(v && v->units != 0);
        const auto whole = v ? decimal::truncated(*v) : std::nullopt;
        if (!whole)
            throw errors::arithmeticOverflow(QStringLiteral("expression"), target.name());
        result = *whole;
    } else {
        const double v = src.value.toDouble();
        if (target.id == TypeId::Bit)
            return qint64(v != 0);
        const double t = std::trunc(v);
        if (!(t >= -9.2233720368547758e18 && t < 9.2233720368547758e18))
            throw errors::arithmeticOverflow(QStringLiteral("expression"), target.name());
        result = static_cast<qint64>(t);
    }
    if (target.id == TypeId::Bit)
        return qint64(result != 0);
    if (result < integerRangeMin(target.id) || result > integerRangeMax(target.id)) {
        if (from.isInteger() && (target.id == TypeId::TinyInt || target.id == TypeId::SmallInt))
            throw errors::arithmeticOverflowValue(target.name(), QString::number(result));
        throw errors::arithmeticOverflow(QStringLiteral("expression"), target.name());
    }
    return result;
}

QVariant toApproximate(const Source &src, const SqlType &target, const Conversion &how)
{
    const SqlType &from = src.type;
    refuseTemporal(src, target, how);
    double v = 0;
    if (from.isCharacter()) {
        const auto parsed = numbers::parseFloat(src.value.toString());
        if (!parsed)
            throw errors::errorConverting(typeName(from), target.name());
        v = *parsed;
    } else if (from.isDateTime()) {
        v = toDays(dateTimeOf(src.value, SessionSettings{}));
    } else if (from.isBinary() || from.id == TypeId::UniqueIdentifier) {
        refuseImplicit(src, target, how);
        throw errors::explicitConversion(typeName(from), target.name());
    } else {
        v = src.value.toDouble();
    }
    if (target.id == TypeId::Real)
        v = static_cast<double>(static_cast<float>(v));
    return v;
}

QVariant toExact(const Source &src, const SqlType &target, const Conversion &how)
{
    const SqlType &from = src.type;
    refuseTemporal(src, target, how);
    const bool money = target.id == TypeId::Money || target.id == TypeId::SmallMoney;
    const QString targetName = money ? target.name() : QStringLiteral("numeric");
    const QString what = src.typeKnown ? typeName(from) : QStringLiteral("numeric");
    std::optional<decimal::Value> v;
    if (from.isCharacter()) {
        const QString text = src.value.toString();
        const auto digits = money ? numbers::moneyDigits(text) : std::optional<QString>(text);
        if (!digits || !numbers::parseDecimal(*digits)) {
            if (money)
                throw errors::moneyFromString();
            throw errors::errorConverting(typeName(from), targetName);
        }
        v = decimal::parse(QStringView(*digits));
    } else if (from.isDateTime()) {
        refuseImplicit(src, target, how);
        v = decimal::fromDouble(toDays(dateTimeOf(src.value, SessionSettings{})));
    } else if (from.isBinary() || from.id == TypeId::UniqueIdentifier) {
        refuseImplicit(src, target, how);
        throw errors::explicitConversion(typeName(from), targetName);
    } else {
        v = exactOf(src.value);
    }
    const auto scaled = v ? decimal::rescale(*v, target.scale) : std::nullopt;
    const bool fits = scaled && (money ? decimal::fitsMoney(*scaled, target.id == TypeId::SmallMoney)
                                       : decimal::fits(*scaled, target.precision));
    if (!fits)
        throw errors::arithmeticOverflow(money ? QStringLiteral("expression") : what, targetName);
    return decimal::toText(*scaled);
}

QVariant toDateTime(const Source &src, const SqlType &target, const SessionSettings &settings, const Conversion &how)
{
    const SqlType &from = src.type;
    const bool small = target.id == TypeId::SmallDateTime;
    DateTimeValue value;
    if (from.isCharacter()) {
        switch (parseDateTime(src.value.toString(), settings, how.style, value)) {
        case DateParse::Invalid: throw errors::dateTimeFromString();
        case DateParse::OutOfRange: throw errors::dateTimeOutOfRange(typeName(from), target.name());
        case DateParse::Ok: break;
        }
        if (small && !inRange(value, true))
            throw errors::dateTimeOutOfRange(typeName(from), target.name());
    } else if (from.isDateTime()) {
        value = dateTimeOf(src.value, settings);
    } else if (from.isTemporal()) {
        value = toDateTimeValue(temporalOf(src.value, settings));
        if (!inRange(value, small))
            throw errors::dateTimeOutOfRange(typeName(from), target.name());
    } else if (from.isNumeric()) {
        value = fromDays(src.value.toDouble());
        if (!inRange(value, small))
            throw errors::arithmeticOverflow(QStringLiteral("expression"), target.name());
    } else {
        refuseImplicit(src, target, how);
        throw errors::explicitConversion(typeName(from), target.name());
    }
    if (small) {
        value = toSmallDateTime(value);
        if (!inRange(value, true))
            throw errors::dateTimeOutOfRange(typeName(from), target.name());
    }
    return toStorageText(value);
}

QVariant toTemporal(const Source &src, const SqlType &target, const SessionSettings &settings, const Conversion &how)
{
    const SqlType &from = src.type;
    TemporalValue value;
    if (from.isCharacter()) {
        if (parseTemporal(src.value.toString(), settings, how.style, value) != DateParse::Ok)
            throw errors::dateTimeFromString();
    } else if (from.isDateTime()) {
        value = fromDateTime(dateTimeOf(src.value, settings));
    } else if (from.isTemporal() && from.hasDatePart() != target.hasDatePart() && from.hasTimePart() != target.hasTimePart()) {
        throw errors::explicitConversion(typeName(from), target.name());  // date to time and back
    } else if (from.isTemporal()) {
        value = temporalOf(src.value, settings);
    } else {
        if (how.kind != ConversionKind::Explicit)
            throw errors::operandTypeClash(typeName(from), target.name());
        throw errors::explicitConversion(typeName(from), target.name());
    }
    if (target.id == TypeId::Date)
        value.ticks = 0;
    else
        value = roundedToScale(value, target.scale);
    if (target.id == TypeId::Time)
        value.date = QDate(1900, 1, 1);
    return temporalText(value, target);
}

// Fits text or bytes into a target of at most n characters/bytes.
template <typename T>
T fit(T data, const SqlType &target, const Conversion &how, typename T::value_type padding)
{
    const int n = target.maxChars();
    if (n >= 0 && data.size() > n) {
        if (how.kind == ConversionKind::Store) {
            bool onlyPadding = true;
            for (qsizetype i = n; i < data.size() && onlyPadding; ++i)
                onlyPadding = data[i] == padding;
            if (!onlyPadding || target.isBinary())
                throw errors::truncation();
        }
        data.truncate(n);
    }
    if (n >= 0 && target.isFixedLength() && data.size() < n)
        data.append(T(n - data.size(), padding));
    return data;
}

QString numberText(const Source &src, const SqlType &target, const Conversion &how)
{
    const SqlType &from = src.type;
    const int style = how.style < 0 ? 0 : how.style;
    QString text;
    if (from.isInteger())
        text = QString::number(src.value.toLongLong());
    else if (!src.typeKnown)
        text = numbers::formatPlain(src.value.toDouble());
    else if (from.id == TypeId::Money || from.id == TypeId::SmallMoney)
        text = style == 1 ? numbers::groupThousands(exactText(src.value, 2)) : exactText(src.value, style == 2 ? 4 : 2);
    else if (from.isExactNumeric())
        text = exactText(src.value, from.scale);
    else
        text = numbers::formatFloat(src.value.toDouble(), style);
    const int n = target.maxChars();
    if (n >= 0 && text.size() > n) {
        if (from.isInteger() && !target.isUnicode() && how.kind == ConversionKind::Explicit)
            return QStringLiteral("*");
        throw errors::arithmeticOverflow(from.isInteger() ? QStringLiteral("expression") : typeName(from),
                                         typeName(target));
    }
    return text;
}

// varchar data holds code page 1254: other characters become '?' (a
// surrogate pair as one).
QString toCodePage(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80 || codepage::toByte(c) != '?')
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        text.replace(i, pair ? 2 : 1, QLatin1Char('?'));
    }
    return text;
}

QVariant toCharacter(const Source &src, const SqlType &target, const SessionSettings &settings,
                     const Conversion &how)
{
    const SqlType &from = src.type;
    QString text;
    if (from.isNumeric())
        text = numberText(src, target, how);
    else if (from.isDateTime())
        text = formatDateTime(dateTimeOf(src.value, settings), isDateStyle(how.style) ? how.style : 0, settings);
    else if (from.isTemporal())
        text = formatTemporal(temporalOf(src.value, settings), from, isDateStyle(how.style) ? how.style : -1, settings);
    else if (from.isBinary()) {
        const QByteArray bytes = src.value.toByteArray();
        text = target.isUnicode()
            ? QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2)
            : codepage::decode(bytes);
    } else
        text = src.value.toString();
    if (!target.isUnicode())
        text = toCodePage(text);
    return fit(text, target, how, QLatin1Char(' '));
}

QVariant toBinary(const Source &src, const SqlType &target, const Conversion &how)
{
    const SqlType &from = src.type;
    QByteArray bytes;
    if (from.isCharacter()) {
        refuseImplicit(src, target, how);
        const QString text = src.value.toString();
        bytes = from.isUnicode()
            ? QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)
            : codepage::encode(text);
    } else if (from.isInteger()) {
        const qint64 v = src.value.toLongLong();
        const int size = from.id == TypeId::Bit ? 1 : from.length;
        for (int i = size - 1; i >= 0; --i)
            bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        const int n = target.maxChars();
        if (n >= 0 && bytes.size() > n)
            bytes = bytes.right(n);
    } else if (from.isBinary()) {
        bytes = src.value.toByteArray();
    } else {
        throw errors::explicitConversion(typeName(from), target.name());
    }
    return fit(bytes, target, how, '\0');
}

QVariant toGuid(const Source &src, const SqlType &target)
{
    if (!src.type.isCharacter() && src.type.id != TypeId::UniqueIdentifier)
        throw errors::explicitConversion(typeName(src.type), target.name());
    static const QRegularExpression re(QStringLiteral(
        "^\\s*\\{?([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})\\}?"));
    const auto match = re.match(src.value.toString());
    if (!match.hasMatch())
        throw errors::uniqueidentifierFromString();
    return match.captured(1).toUpper();
}

} // namespace

SqlType typeOfValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return SqlType::of(TypeId::Bit);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return SqlType::of(TypeId::Int);
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong: {
        const qint64 v = value.toLongLong();
        return SqlType::of(v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()
                               ? TypeId::Int : TypeId::BigInt);
    }
    case QMetaType::Double: case QMetaType::Float:
        return SqlType::of(TypeId::Float);
    case QMetaType::QByteArray:
        return SqlType::character(TypeId::VarBinary, -1);
    case QMetaType::QDateTime: case QMetaType::QDate:
        return SqlType::of(TypeId::DateTime);
    default:
        return SqlType::character(TypeId::VarChar, -1);
    }
}

QVariant convert(const QVariant &value, const SqlType &target, const SessionSettings &settings,
                 const Conversion &how)
{
    if (value.isNull() || !value.isValid())
        return {};
    SqlType sourceType = how.source ? *how.source : typeOfValue(value);
    const bool unknownDouble = !how.source && (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float);
    if (!how.source && value.typeId() == QMetaType::QString && target.isCharacter() && isDateStyle(how.style)
        && fromStorageText(value.toString()))
        sourceType = SqlType::of(TypeId::DateTime);
    const Source src{value, sourceType, !unknownDouble};
    if (target.isInteger())
        return toInteger(src, target, how);
    if (target.id == TypeId::Float || target.id == TypeId::Real)
        return toApproximate(src, target, how);
    if (target.isExactNumeric())
        return toExact(src, target, how);
    if (target.isDateTime())
        return toDateTime(src, target, settings, how);
    if (target.isTemporal())
        return toTemporal(src, target, settings, how);
    if (target.isCharacter())
        return toCharacter(src, target, settings, how);
    if (target.isBinary())
        return toBinary(src, target, how);
    return toGuid(src, target);
}

QVariant convertForStore(const QVariant &value, const SqlType &column, const SessionSettings &settings)
{
    return convert(value, column, settings, Conversion{ConversionKind::Store, -1, std::nullopt});
}

QVariant toClientValue(const QVariant &stored, const SqlType &type)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    if (type.isDateTime()) {
        if (const auto dt = fromStorageText(stored.toString()))
            return QDateTime(dt->date, QTime::fromMSecsSinceStartOfDay(dt->ms));
        return stored;
    }
    switch (type.storage()) {
    case StorageClass::Integer: return stored.toLongLong();
    case StorageClass::Real: return stored.toDouble();
    case StorageClass::Decimal: return exactText(stored, type.scale);
    case StorageClass::Blob: return stored.toByteArray();
    case StorageClass::Text: return stored.toString();
    }
    return stored;
}

QVariant toStorageValue(const QVariant &clientValue)
{
    switch (clientValue.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = clientValue.toDateTime();
        return toStorageText(makeDateTime(dt.date(), dt.time().msecsSinceStartOfDay()));
    }
    case QMetaType::QDate:
        return toStorageText(DateTimeValue{clientValue.toDate(), 0});
    case QMetaType::Bool:
        return qint64(clientValue.toBool() ? 1 : 0);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return clientValue.toLongLong();
    default:
        return clientValue;
    }
}

QString keyValueText(const QVariant &stored, const SqlType &type)
{
    if (stored.isNull() || !stored.isValid())
        return QStringLiteral("<NULL>");
    if (type.isExactNumeric())
        return exactText(stored, type.scale);
    if (type.id == TypeId::Float || type.id == TypeId::Real)
        return numbers::formatPlain(stored.toDouble());
    if (type.isBinary())
        return QStringLiteral("0x") + QString::fromLatin1(stored.toByteArray().toHex().toUpper());
    return stored.toString();
}

} // namespace tsql
