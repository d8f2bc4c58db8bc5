// SQL Server data types: names, systypes ids, sizes, parsing and precedence.
#include "tsql/runtime/types.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/temporal_errors.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace tsql {

namespace {

struct TypeInfo {
    TypeId id;
    const char *name;
    int xtype;
    int length;     // fixed size in bytes, or the systypes length of variable types
    int precision;  // default precision (characters for character types)
    int scale;
};

// Indexed by TypeId.
constexpr std::array<TypeInfo, 28> kTypes{{
    {TypeId::TinyInt, "tinyint", 48, 1, 3, 0},
    {TypeId::SmallInt, "smallint", 52, 2, 5, 0},
    {TypeId::Int, "int", 56, 4, 10, 0},
    {TypeId::BigInt, "bigint", 127, 8, 19, 0},
    {TypeId::Bit, "bit", 104, 1, 1, 0},
    {TypeId::Float, "float", 62, 8, 53, 0},
    {TypeId::Real, "real", 59, 4, 24, 0},
    {TypeId::Decimal, "decimal", 106, 17, 38, 38},
    {TypeId::Numeric, "numeric", 108, 17, 38, 38},
    {TypeId::Money, "money", 60, 8, 19, 4},
    {TypeId::SmallMoney, "smallmoney", 122, 4, 10, 4},
    {TypeId::DateTime, "datetime", 61, 8, 23, 3},
    {TypeId::SmallDateTime, "smalldatetime", 58, 4, 16, 0},
    {TypeId::Char, "char", 175, 8000, 8000, 0},
    {TypeId::VarChar, "varchar", 167, 8000, 8000, 0},
    {TypeId::NChar, "nchar", 239, 8000, 4000, 0},
    {TypeId::NVarChar, "nvarchar", 231, 8000, 4000, 0},
    {TypeId::Text, "text", 35, 16, 0, 0},
    {TypeId::NText, "ntext", 99, 16, 0, 0},
    {TypeId::SysName, "sysname", 231, 256, 128, 0},
    {TypeId::Binary, "binary", 173, 8000, 8000, 0},
    {TypeId::VarBinary, "varbinary", 165, 8000, 8000, 0},
    {TypeId::Image, "image", 34, 16, 0, 0},
    {TypeId::UniqueIdentifier, "uniqueidentifier", 36, 16, 0, 0},
    {TypeId::Date, "date", 40, 3, 10, 0},
    {TypeId::Time, "time", 41, 5, 16, 7},
    {TypeId::DateTime2, "datetime2", 42, 8, 27, 7},
    {TypeId::DateTimeOffset, "datetimeoffset", 43, 10, 34, 7},
}};

const TypeInfo &info(TypeId id)
{
    return kTypes[static_cast<size_t>(id)];
}

std::optional<TypeId> typeByName(const QString &name)
{
    const QString lower = name.trimmed().toLower();
    for (const auto &t : kTypes)
        if (lower == QLatin1String(t.name))
            return t.id;
    if (lower == QLatin1String("integer"))
        return TypeId::Int;
    if (lower == QLatin1String("dec"))
        return TypeId::Decimal;
    if (lower == QLatin1String("character"))
        return TypeId::Char;
    if (lower == QLatin1String("national character") || lower == QLatin1String("national char"))
        return TypeId::NChar;
    return std::nullopt;
}

int decimalBytes(int precision)
{
    if (precision <= 9)
        return 5;
    if (precision <= 19)
        return 9;
    if (precision <= 28)
        return 13;
    return 17;
}

bool isSizedType(TypeId id)
{
    switch (id) {
    case TypeId::Char: case TypeId::VarChar: case TypeId::NChar: case TypeId::NVarChar:
    case TypeId::Binary: case TypeId::VarBinary:
        return true;
    default:
        return false;
    }
}

bool hasScale(TypeId id)
{
    return id == TypeId::Time || id == TypeId::DateTime2 || id == TypeId::DateTimeOffset;
}

bool isUnicodeId(TypeId id)
{
    return id == TypeId::NChar || id == TypeId::NVarChar || id == TypeId::NText || id == TypeId::SysName;
}

} // namespace

QString SqlType::name() const
{
    return QLatin1String(info(id).name);
}

QString SqlType::typeSpec() const
{
    if (isSizedType(id))
        return isMax() ? QStringLiteral("%1(max)").arg(name()) : QStringLiteral("%1(%2)").arg(name()).arg(maxChars());
    if (id == TypeId::Decimal || id == TypeId::Numeric)
        return QStringLiteral("%1(%2,%3)").arg(name()).arg(precision).arg(scale);
    if (hasScale(id))
        return QStringLiteral("%1(%2)").arg(name()).arg(scale);
    return name();
}

QString SqlType::sqliteDeclaration() const
{
    switch (storage()) {
    case StorageClass::Integer: return QStringLiteral("INTEGER");
    case StorageClass::Real: return QStringLiteral("REAL");
    case StorageClass::Decimal: return QStringLiteral("TEXT COLLATE T_DECIMAL");
    case StorageClass::Blob: return QStringLiteral("BLOB");
    case StorageClass::Text: break;
    }
    if (isCharacter())
        return QStringLiteral("TEXT COLLATE TURKISH_CI_AS");
    return QStringLiteral("TEXT");
}

StorageClass SqlType::storage() const
{
    if (isInteger())
        return StorageClass::Integer;
    if (isExactNumeric())
        return StorageClass::Decimal;
    if (isNumeric())
        return StorageClass::Real;
    if (isBinary())
        return StorageClass::Blob;
    return StorageClass::Text;
}

int SqlType::xusertype() const
{
    return id == TypeId::SysName ? 256 : xtype;
}

bool SqlType::isCharacter() const
{
    switch (id) {
    case TypeId::Char: case TypeId::VarChar: case TypeId::NChar: case TypeId::NVarChar:
    case TypeId::Text: case TypeId::NText: case TypeId::SysName:
        return true;
    default:
        return false;
    }
}

bool SqlType::isUnicode() const { return isUnicodeId(id); }
bool SqlType::isFixedLength() const { return id == TypeId::Char || id == TypeId::NChar || id == TypeId::Binary; }
bool SqlType::isBinary() const { return id == TypeId::Binary || id == TypeId::VarBinary || id == TypeId::Image; }
bool SqlType::isInteger() const { return id <= TypeId::Bit; }
bool SqlType::isExactNumeric() const { return id >= TypeId::Decimal && id <= TypeId::SmallMoney; }
bool SqlType::isNumeric() const { return id <= TypeId::SmallMoney; }
bool SqlType::isDateTime() const { return id == TypeId::DateTime || id == TypeId::SmallDateTime; }
bool SqlType::isTemporal() const { return isDateTime() || id >= TypeId::Date; }
bool SqlType::hasDatePart() const { return isTemporal() && id != TypeId::Time; }
bool SqlType::hasTimePart() const { return isTemporal() && id != TypeId::Date; }
bool SqlType::isLob() const { return id == TypeId::Text || id == TypeId::NText || id == TypeId::Image; }

int SqlType::maxChars() const
{
    if (isMax() || isLob())
        return -1;
    if (isCharacter())
        return isUnicode() ? length / 2 : length;
    return length;
}

SqlType SqlType::of(TypeId id)
{
    const TypeInfo &t = info(id);
    SqlType type;
    type.id = id;
    type.xtype = t.xtype;
    if (isSizedType(id))
        return character(id, 1);
    type.length = t.length;
    type.precision = t.precision;
    type.scale = t.scale;
    if (id == TypeId::Decimal || id == TypeId::Numeric)
        return decimal(18, 0, id);
    if (hasScale(id))
        return temporal(id, 7);
    if (id == TypeId::Text || id == TypeId::NText || id == TypeId::Image)
        type.precision = 0;
    return type;
}

SqlType SqlType::character(TypeId id, int chars)
{
    SqlType type;
    type.id = id;
    type.xtype = info(id).xtype;
    type.precision = chars;
    type.scale = 0;
    type.length = chars < 0 ? -1 : (isUnicodeId(id) ? chars * 2 : chars);
    return type;
}

SqlType SqlType::decimal(int precision, int scale, TypeId id)
{
    SqlType type;
    type.id = id;
    type.xtype = info(id).xtype;
    type.precision = precision;
    type.scale = scale;
    type.length = decimalBytes(precision);
    return type;
}

SqlType SqlType::temporal(TypeId id, int scale)
{
    // time(0) is 8 characters and 3 bytes; a fraction adds its digits and a point,
    // and bytes at scales 3 and 5; the date adds 3 bytes, the offset 2 more
    SqlType type;
    type.id = id;
    type.xtype = info(id).xtype;
    type.scale = scale;
    const int timeChars = 8 + (scale > 0 ? scale + 1 : 0);
    const int timeBytes = scale < 3 ? 3 : scale < 5 ? 4 : 5;
    switch (id) {
    case TypeId::Time: type.precision = timeChars; type.length = timeBytes; break;
    case TypeId::DateTime2: type.precision = 11 + timeChars; type.length = 3 + timeBytes; break;
    default: type.precision = 18 + timeChars; type.length = 5 + timeBytes; break;
    }
    return type;
}

std::optional<SqlType> parseType(const QString &name, const TypeArgs &args, LengthDefault lengthDefault,
                                 int ordinal, int line)
{
    const auto id = typeByName(name);
    if (!id)
        return std::nullopt;
    if (isSizedType(*id)) {
        if (args.max) {
            if (*id == TypeId::Char || *id == TypeId::NChar || *id == TypeId::Binary)
                throw errors::syntaxNearKeyword(QStringLiteral("max"));
            return SqlType::character(*id, -1);
        }
        const int limit = isUnicodeId(*id) ? 4000 : 8000;
        int chars = lengthDefault == LengthDefault::Cast ? 30 : 1;
        if (!args.values.empty()) {
            chars = args.values.front();
            if (chars <= 0)
                throw errors::invalidLength(line, chars);
            if (chars > limit)
                throw errors::sizeTooLarge(chars, QStringLiteral("type"), name.trimmed().toLower(), limit);
        }
        return SqlType::character(*id, chars);
    }
    if (*id == TypeId::Decimal || *id == TypeId::Numeric) {
        const int precision = args.values.empty() ? 18 : args.values[0];
        const int scale = args.values.size() > 1 ? args.values[1] : 0;
        if (precision <= 0)
            throw errors::invalidLength(line, precision);
        if (precision > 38)
            throw errors::precisionTooLarge(ordinal, precision);
        if (scale < 0 || scale > precision)
            throw errors::scaleAbovePrecision();
        return SqlType::decimal(precision, scale, *id);
    }
    if (hasScale(*id)) {
        const int scale = args.values.empty() ? 7 : args.values.front();
        if (scale < 0 || scale > 7)
            throw errors::invalidScale(line, scale);
        return SqlType::temporal(*id, scale);
    }
    if (*id == TypeId::Float && !args.values.empty()) {
        const int bits = args.values.front();
        if (bits < 1 || bits > 53)
            throw errors::invalidLength(line, bits);
        return SqlType::of(bits <= 24 ? TypeId::Real : TypeId::Float);
    }
    return SqlType::of(*id);
}

std::optional<SqlType> parseTypeSpec(const QString &typeText)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9 ]*?)\\s*(?:\\(\\s*(max|\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(typeText);
    if (!match.hasMatch())
        return std::nullopt;
    TypeArgs args;
    if (match.captured(2).compare(QLatin1String("max"), Qt::CaseInsensitive) == 0)
        args.max = true;
    else if (match.hasCaptured(2) && !match.captured(2).isEmpty())
        args.values.push_back(match.captured(2).toInt());
    if (match.hasCaptured(3) && !match.captured(3).isEmpty())
        args.values.push_back(match.captured(3).toInt());
    return parseType(match.captured(1), args, LengthDefault::Cast);
}

const std::vector<SystypesRow> &systypesRows()
{
    static const std::vector<SystypesRow> rows = [] {
        std::vector<SystypesRow> result;
        for (const auto &t : kTypes) {
            SystypesRow row;
            row.name = QLatin1String(t.name);
            row.xtype = t.xtype;
            row.xusertype = t.id == TypeId::SysName ? 256 : t.xtype;
            row.length = t.length;
            const SqlType type = SqlType::of(t.id);
            if (type.isNumeric() || type.isTemporal()) {
                row.prec = t.precision;
                if (t.id != TypeId::Float && t.id != TypeId::Real)
                    row.scale = t.scale;
            } else if (type.isCharacter() || type.isBinary()) {
                if (!type.isLob())
                    row.prec = t.precision;
            }
            result.push_back(row);
        }
        return result;
    }();
    return rows;
}

ColumnSizes columnSizes(const SqlType &type)
{
    ColumnSizes sizes;
    sizes.length = type.length;
    if (type.isCharacter() || type.isBinary()) {
        sizes.prec = type.isLob() ? 0 : type.maxChars();
        return sizes;
    }
    if (type.id == TypeId::UniqueIdentifier)
        return sizes;
    sizes.prec = type.precision;
    if (type.id != TypeId::Float && type.id != TypeId::Real)
        sizes.scale = type.scale;
    return sizes;
}

int typePrecedence(TypeId id)
{
    // Lowest first, as SQL Server orders them.
    static constexpr std::array<TypeId, 28> order{
        TypeId::Binary, TypeId::VarBinary, TypeId::Char, TypeId::VarChar, TypeId::NChar, TypeId::NVarChar,
        TypeId::SysName, TypeId::UniqueIdentifier, TypeId::Image, TypeId::Text, TypeId::NText, TypeId::Bit,
        TypeId::TinyInt, TypeId::SmallInt, TypeId::Int, TypeId::BigInt, TypeId::SmallMoney, TypeId::Money,
        TypeId::Decimal, TypeId::Numeric, TypeId::Real, TypeId::Float, TypeId::Time, TypeId::Date,
        TypeId::SmallDateTime, TypeId::DateTime, TypeId::DateTime2, TypeId::DateTimeOffset,
    };
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == id)
            return static_cast<int>(i);
    return 0;
}

const SqlType &higherPrecedence(const SqlType &a, const SqlType &b)
{
    return typePrecedence(b.id) > typePrecedence(a.id) ? b : a;
}

SqlType combinedType(const SqlType &a, const SqlType &b)
{
    const SqlType &higher = higherPrecedence(a, b);
    const auto exact = [](const SqlType &t) { return t.isExactNumeric() || t.isInteger(); };
    if ((higher.id == TypeId::Decimal || higher.id == TypeId::Numeric) && exact(a) && exact(b)) {
        const int scale = std::max(a.scale, b.scale);
        const int digits = std::max(a.precision - a.scale, b.precision - b.scale);
        return SqlType::decimal(std::min(38, digits + scale), scale, higher.id);
    }
    if (a.id == b.id && a.isTemporal() && a.scale != b.scale)
        return SqlType::temporal(a.id, std::max(a.scale, b.scale));
    if (a.isCharacter() && b.isCharacter() && !higher.isLob() && higher.id != TypeId::SysName) {
        const bool max = a.maxChars() < 0 || b.maxChars() < 0;
        return SqlType::character(higher.id, max ? -1 : std::max(a.maxChars(), b.maxChars()));
    }
    return higher;
}

} // namespace tsql
