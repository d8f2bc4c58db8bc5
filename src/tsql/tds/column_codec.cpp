// Engine column types to TDS types, and value encodings: fixed-size numbers,
// decimals as sign + magnitude, datetime as days + 1/300 s, character data in
// code page 1254 or UTF-16, (max) values in chunks.
#include "tsql/tds/column_codec.h"

#include "tsql/runtime/codepage.h"
#include "tsql/tds/data_types.h"
#include "tsql/tds/login7.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tsql::tds {

namespace {

enum XType {
    TinyInt = 48, SmallInt = 52, Int = 56, BigInt = 127, BitX = 104, Float = 62, Real = 59,
    Decimal = 106, Numeric = 108, MoneyX = 60, SmallMoney = 122, DateTimeX = 61, SmallDateTime = 58,
    Char = 175, VarChar = 167, NCharX = 239, NVarCharX = 231, TextX = 35, NTextX = 99,
    BinaryX = 173, VarBinaryX = 165, ImageX = 34, UniqueIdentifier = 36,
};

bool isLob(quint8 type)
{
    return type == Text || type == NText || type == Image;
}

bool isUnicode(quint8 type)
{
    return type == NVarChar || type == NChar || type == NText;
}

bool isCharacter(quint8 type)
{
    return type == BigVarChar || type == BigChar || type == Text || isUnicode(type);
}

QByteArray characterBytes(quint8 type, const QVariant &value)
{
    const QString text = value.toString();
    if (isUnicode(type))
        return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    if (isCharacter(type))
        return codepage::encode(text);
    return value.toByteArray();
}

quint8 decimalLength(int precision)
{
    if (precision <= 9) return 5;
    if (precision <= 19) return 9;
    if (precision <= 28) return 13;
    return 17;
}

// The start type of an engine column before lengths are looked at.
WireColumn baseColumn(const OutputColumn &column, quint32 tdsVersion)
{
    WireColumn wire;
    wire.legacyVersion = tdsVersion < tds72;
    wire.maxLength = column.length;
    switch (column.xtype) {
    case TinyInt: wire.type = IntN; wire.maxLength = 1; break;
    case SmallInt: wire.type = IntN; wire.maxLength = 2; break;
    case Int: wire.type = IntN; wire.maxLength = 4; break;
    case BigInt: wire.type = IntN; wire.maxLength = 8; break;
    case BitX: wire.type = BitN; wire.maxLength = 1; break;
    case Float: wire.type = FltN; wire.maxLength = 8; break;
    case Real: wire.type = FltN; wire.maxLength = 4; break;
    case MoneyX: wire.type = MoneyN; wire.maxLength = 8; break;
    case SmallMoney: wire.type = MoneyN; wire.maxLength = 4; break;
    case DateTimeX: wire.type = DateTimeN; wire.maxLength = 8; break;
    case SmallDateTime: wire.type = DateTimeN; wire.maxLength = 4; break;
    case UniqueIdentifier: wire.type = Guid; wire.maxLength = 16; break;
    case Decimal:
    case Numeric:
        wire.type = column.xtype == Decimal ? DecimalN : NumericN;
        wire.precision = static_cast<quint8>(std::clamp(column.precision > 0 ? column.precision : 18, 1, 38));
        wire.scale = static_cast<quint8>(std::clamp(column.scale, 0, int(wire.precision)));
        wire.maxLength = decimalLength(wire.precision);
        break;
    case Char: wire.type = BigChar; break;
    case NCharX: wire.type = NChar; break;
    case BinaryX: wire.type = BigBinary; break;
    case VarBinaryX: wire.type = BigVarBinary; break;
    case VarChar: wire.type = BigVarChar; break;
    case TextX: wire.type = Text; break;
    case NTextX: wire.type = NText; break;
    case ImageX: wire.type = Image; break;
    default: wire.type = NVarChar; break;
    }
    return wire;
}

bool isVariableLength(quint8 type)
{
    return type == BigVarChar || type == BigChar || type == NVarChar || type == NChar || type == BigVarBinary
        || type == BigBinary;
}

// Sizes a character or binary column for the longest value it carries.
void fitLength(WireColumn &wire, qsizetype longest)
{
    if (!isVariableLength(wire.type))
        return;
    const bool max = wire.maxLength < 0 || wire.maxLength > maxShortLength || longest > maxShortLength;
    if (!max) {
        wire.maxLength = static_cast<int>(std::max<qsizetype>({wire.maxLength, longest, isUnicode(wire.type) ? 2 : 1}));
        return;
    }
    if (!wire.legacyVersion) {
        if (wire.type == BigChar) wire.type = BigVarChar;
        if (wire.type == NChar) wire.type = NVarChar;
        if (wire.type == BigBinary) wire.type = BigVarBinary;
        wire.maxLength = plpMarker;
        return;
    }
    wire.type = isUnicode(wire.type) ? NText : (isCharacter(wire.type) ? Text : Image);
}

WireColumn sized(WireColumn wire, qsizetype longest)
{
    fitLength(wire, longest);
    if (isLob(wire.type))
        wire.maxLength = wire.type == NText ? 0x7FFFFFFE : 0x7FFFFFFF;
    return wire;
}

void writeInteger(ByteWriter &out, int size, qint64 v)
{
    for (int i = 0; i < size; ++i)
        out.u8(static_cast<quint8>(static_cast<quint64>(v) >> (8 * i)));
}

// Magnitude of value * 10^scale as four little-endian 32-bit words.
std::array<quint32, 4> decimalMagnitude(const QVariant &value, int scale, bool *negative)
{
    QString digits = QString::number(value.toDouble(), 'f', scale);
    *negative = digits.startsWith(QLatin1Char('-'));
    std::array<quint32, 4> words{};
    for (const QChar c : digits) {
        if (!c.isDigit())
            continue;
        quint64 carry = static_cast<quint64>(c.digitValue());
        for (auto &word : words) {
            const quint64 v = static_cast<quint64>(word) * 10 + carry;
            word = static_cast<quint32>(v);
            carry = v >> 32;
        }
    }
    return words;
}

void writeDateTime(ByteWriter &out, int size, const QVariant &value)
{
    const QDateTime dt = value.toDateTime();
    const qint64 days = QDate(1900, 1, 1).daysTo(dt.date());
    const qint64 ms = dt.time().msecsSinceStartOfDay();
    if (size == 4) {
        out.u16(static_cast<quint16>(days));
        out.u16(static_cast<quint16>(ms / 60000));
        return;
    }
    out.u32(static_cast<quint32>(days));
    out.u32(static_cast<quint32>((ms * 3 + 5) / 10));
}

void writeGuid(ByteWriter &out, const QVariant &value)
{
    QByteArray raw = QUuid::fromString(value.toString()).toRfc4122();
    std::reverse(raw.begin(), raw.begin() + 4);
    std::reverse(raw.begin() + 4, raw.begin() + 6);
    std::reverse(raw.begin() + 6, raw.begin() + 8);
    out.bytes(raw);
}

void writeFixed(ByteWriter &out, const WireColumn &column, const QVariant &value)
{
    switch (column.type) {
    case IntN:
    case BitN:
        writeInteger(out, column.maxLength, value.toLongLong());
        return;
    case FltN: {
        if (column.maxLength == 4) {
            const float f = value.toFloat();
            quint32 bits;
            std::memcpy(&bits, &f, 4);
            out.u32(bits);
        } else {
            const double d = value.toDouble();
            quint64 bits;
            std::memcpy(&bits, &d, 8);
            out.u64(bits);
        }
        return;
    }
    case MoneyN: {
        const qint64 units = std::llround(value.toDouble() * 10000.0);
        if (column.maxLength == 4) {
            out.u32(static_cast<quint32>(units));
        } else {
            out.u32(static_cast<quint32>(static_cast<quint64>(units) >> 32));
            out.u32(static_cast<quint32>(units));
        }
        return;
    }
    case DateTimeN:
        writeDateTime(out, column.maxLength, value);
        return;
    case Guid:
        writeGuid(out, value);
        return;
    case DecimalN:
    case NumericN: {
        bool negative = false;
        const auto words = decimalMagnitude(value, column.scale, &negative);
        out.u8(negative ? 0 : 1);
        for (int i = 0; i < (column.maxLength - 1) / 4; ++i)
            out.u32(words[static_cast<size_t>(i)]);
        return;
    }
    default:
        Q_ASSERT(false);
    }
}

void writePlp(ByteWriter &out, const QByteArray &bytes)
{
    out.u64(static_cast<quint64>(bytes.size()));
    if (!bytes.isEmpty()) {
        out.u32(static_cast<quint32>(bytes.size()));
        out.bytes(bytes);
    }
    out.u32(0);
}

} // namespace

WireColumn wireColumn(const ResultSet &rows, size_t index, quint32 tdsVersion)
{
    WireColumn wire = baseColumn(rows.columns[index], tdsVersion);
    qsizetype longest = 0;
    if (isVariableLength(wire.type))
        for (const auto &row : rows.rows)
            if (!row[index].isNull())
                longest = std::max(longest, characterBytes(wire.type, row[index]).size());
    return sized(wire, longest);
}

WireColumn wireColumn(const OutputColumn &column, const QVariant &value, quint32 tdsVersion)
{
    WireColumn wire = baseColumn(column, tdsVersion);
    const qsizetype longest = value.isNull() || !isVariableLength(wire.type) ? 0 : characterBytes(wire.type, value).size();
    return sized(wire, longest);
}

void writeTypeInfo(ByteWriter &out, const WireColumn &column)
{
    out.u8(column.type);
    if (isLob(column.type)) {
        out.u32(static_cast<quint32>(column.maxLength));
        if (column.type != Image)
            out.bytes(QByteArrayView(turkishCollation, 5));
        return;
    }
    if (isVariableLength(column.type)) {
        out.u16(static_cast<quint16>(column.maxLength));
        if (isCharacter(column.type))
            out.bytes(QByteArrayView(turkishCollation, 5));
        return;
    }
    out.u8(static_cast<quint8>(column.maxLength));
    if (column.type == DecimalN || column.type == NumericN) {
        out.u8(column.precision);
        out.u8(column.scale);
    }
}

void writeValue(ByteWriter &out, const WireColumn &column, const QVariant &value)
{
    const bool null = value.isNull() || !value.isValid();
    if (isLob(column.type)) {
        if (null) {
            out.u8(0);
            return;
        }
        const QByteArray bytes = characterBytes(column.type, value);
        out.u8(16);
        out.bytes(QByteArray(16, '\0'));
        out.bytes(QByteArray(8, '\0'));
        out.u32(static_cast<quint32>(bytes.size()));
        out.bytes(bytes);
        return;
    }
    if (isVariableLength(column.type)) {
        if (column.maxLength == plpMarker) {
            if (null)
                out.u64(~quint64(0));
            else
                writePlp(out, characterBytes(column.type, value));
            return;
        }
        if (null) {
            out.u16(nullLength);
            return;
        }
        const QByteArray bytes = characterBytes(column.type, value);
        out.u16(static_cast<quint16>(bytes.size()));
        out.bytes(bytes);
        return;
    }
    if (null) {
        out.u8(0);
        return;
    }
    out.u8(static_cast<quint8>(column.maxLength));
    writeFixed(out, column, value);
}

} // namespace tsql::tds
