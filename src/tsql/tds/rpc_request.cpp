// RPC message layout: name or procedure id, option flags, then parameters as
// name, status, TYPE_INFO and value; requests separated by 0xFF (0x80 in 7.1).
#include "tsql/tds/rpc_request.h"

#include "tsql/runtime/codepage.h"
#include "tsql/tds/byte_reader.h"
#include "tsql/tds/data_types.h"
#include "tsql/tds/login7.h"

#include <QDateTime>
#include <QUuid>

#include <cmath>
#include <cstring>

namespace tsql::tds {

namespace {

QString procedureOfId(quint16 id)
{
    switch (id) {
    case 10: return QStringLiteral("sp_executesql");
    case 11: return QStringLiteral("sp_prepare");
    case 12: return QStringLiteral("sp_execute");
    case 13: return QStringLiteral("sp_prepexec");
    case 15: return QStringLiteral("sp_unprepare");
    default: throw ProtocolError("procedure id not supported");
    }
}

struct TypeInfo {
    quint8 type = 0;
    quint32 maxLength = 0;
    quint8 precision = 0;
    quint8 scale = 0;
};

qint64 signedOf(quint64 raw, int size)
{
    const int shift = 64 - 8 * size;
    return size == 1 ? static_cast<qint64>(raw) : static_cast<qint64>(raw << shift) >> shift;
}

quint64 readUnsigned(ByteReader &in, int size)
{
    quint64 v = 0;
    for (int i = 0; i < size; ++i)
        v |= static_cast<quint64>(in.u8()) << (8 * i);
    return v;
}

TypeInfo readTypeInfo(ByteReader &in)
{
    TypeInfo info;
    info.type = in.u8();
    switch (info.type) {
    case Null: case Int1: case Bit: case Int2: case Int4: case Int8: case Flt4: case Flt8:
    case Money: case Money4: case DateTime: case DateTime4: case DateN:
        break;
    case IntN: case BitN: case FltN: case MoneyN: case DateTimeN: case Guid:
    case VarCharLegacy: case CharLegacy: case VarBinaryLegacy: case BinaryLegacy:
        info.maxLength = in.u8();
        break;
    case DecimalLegacy: case NumericLegacy: case DecimalN: case NumericN:
        info.maxLength = in.u8();
        info.precision = in.u8();
        info.scale = in.u8();
        break;
    case TimeN: case DateTime2N: case DateTimeOffsetN:
        info.scale = in.u8();
        break;
    case BigVarChar: case BigChar: case NVarChar: case NChar:
        info.maxLength = in.u16();
        in.skip(5);
        break;
    case BigVarBinary: case BigBinary:
        info.maxLength = in.u16();
        break;
    case Text: case NText:
        info.maxLength = in.u32();
        in.skip(5);
        break;
    case Image:
        info.maxLength = in.u32();
        break;
    default:
        throw ProtocolError("parameter type not supported");
    }
    return info;
}

int fixedSize(quint8 type)
{
    switch (type) {
    case Null: return 0;
    case Int1: case Bit: return 1;
    case Int2: return 2;
    case Int4: case Flt4: case Money4: case DateTime4: return 4;
    default: return 8;
    }
}

bool isFixed(quint8 type)
{
    return type == Null || type == Int1 || type == Bit || type == Int2 || type == Int4 || type == Int8 || type == Flt4
        || type == Flt8 || type == Money || type == Money4 || type == DateTime || type == DateTime4;
}

// The nullable wire type a fixed type stands for.
quint8 nullableOf(quint8 type)
{
    switch (type) {
    case Int1: case Int2: case Int4: case Int8: return IntN;
    case Bit: return BitN;
    case Flt4: case Flt8: return FltN;
    case Money: case Money4: return MoneyN;
    case DateTime: case DateTime4: return DateTimeN;
    default: return IntN;
    }
}

QByteArray readPlp(ByteReader &in, bool *null)
{
    const quint64 total = in.u64();
    *null = total == ~quint64(0);
    QByteArray data;
    if (*null)
        return data;
    for (quint32 chunk = in.u32(); chunk != 0; chunk = in.u32())
        data.append(in.bytes(chunk));
    return data;
}

QVariant decodeDateTime(ByteReader &in, int size)
{
    const QDate base(1900, 1, 1);
    if (size == 4) {
        const quint16 days = in.u16();
        const quint16 minutes = in.u16();
        return QDateTime(base.addDays(days), QTime(0, 0).addSecs(minutes * 60));
    }
    const auto days = static_cast<qint32>(in.u32());
    const quint32 ticks = in.u32();
    return QDateTime(base.addDays(days), QTime(0, 0).addMSecs(static_cast<int>((ticks * 10ULL + 1) / 3)));
}

QVariant decodeDecimal(ByteReader &in, int size, int scale)
{
    const bool positive = in.u8() == 1;
    long double magnitude = 0;
    long double factor = 1;
    for (int i = 0; i < size - 1; ++i) {
        magnitude += in.u8() * factor;
        factor *= 256;
    }
    const double value = static_cast<double>(magnitude / std::pow(10.0L, scale));
    return positive ? value : -value;
}

QVariant decodeGuid(ByteReader &in)
{
    QByteArray raw = in.bytes(16);
    std::reverse(raw.begin(), raw.begin() + 4);
    std::reverse(raw.begin() + 4, raw.begin() + 6);
    std::reverse(raw.begin() + 6, raw.begin() + 8);
    return QUuid::fromRfc4122(raw).toString(QUuid::WithoutBraces).toUpper();
}

// Days since 0001-01-01 in three bytes, as DATEN and DATETIME2N carry them.
QDate decodeDate(ByteReader &in)
{
    return QDate(1, 1, 1).addDays(static_cast<qint64>(readUnsigned(in, 3)));
}

QTime decodeTime(ByteReader &in, int size, int scale)
{
    quint64 unitsPerSecond = 1;
    for (int i = 0; i < scale; ++i)
        unitsPerSecond *= 10;
    return QTime(0, 0).addMSecs(static_cast<int>(readUnsigned(in, size) * 1000 / unitsPerSecond % 86400000));
}

QVariant decodeNumber(ByteReader &in, quint8 type, int size, int scale)
{
    switch (type) {
    case IntN:
        return signedOf(readUnsigned(in, size), size);
    case BitN:
        return qint64(in.u8() != 0);
    case FltN: {
        if (size == 4) {
            const quint32 bits = in.u32();
            float f;
            std::memcpy(&f, &bits, 4);
            return double(f);
        }
        const quint64 bits = in.u64();
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    case MoneyN: {
        qint64 units;
        if (size == 4) {
            units = static_cast<qint32>(in.u32());
        } else {
            const quint64 high = in.u32();
            units = static_cast<qint64>((high << 32) | in.u32());
        }
        return static_cast<double>(units) / 10000.0;
    }
    case DateTimeN:
        return decodeDateTime(in, size);
    case Guid:
        return decodeGuid(in);
    case DecimalN:
        return decodeDecimal(in, size, scale);
    default:
        throw ProtocolError("parameter value not supported");
    }
}

QVariant readValue(ByteReader &in, const TypeInfo &info)
{
    const bool unicode = info.type == NVarChar || info.type == NChar || info.type == NText;
    const bool character = unicode || info.type == BigVarChar || info.type == BigChar || info.type == Text
        || info.type == VarCharLegacy || info.type == CharLegacy;
    const auto text = [&](const QByteArray &bytes) -> QVariant {
        if (unicode)
            return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
        if (character)
            return codepage::decode(bytes);
        return bytes;
    };
    switch (info.type) {
    case Null:
        return {};
    case BigVarChar: case BigChar: case NVarChar: case NChar: case BigVarBinary: case BigBinary: {
        if (info.maxLength == plpMarker) {
            bool null = false;
            const QByteArray bytes = readPlp(in, &null);
            return null ? QVariant() : text(bytes);
        }
        const quint16 length = in.u16();
        return length == nullLength ? QVariant() : text(in.bytes(length));
    }
    case Text: case NText: case Image: {
        const quint32 length = in.u32();
        return length == 0xFFFFFFFF ? QVariant() : text(in.bytes(length));
    }
    case VarCharLegacy: case CharLegacy: case VarBinaryLegacy: case BinaryLegacy: {
        const quint8 length = in.u8();
        return length == 0 ? QVariant() : text(in.bytes(length));
    }
    case DateN: {
        const quint8 length = in.u8();
        return length == 0 ? QVariant() : QVariant(QDateTime(decodeDate(in), QTime(0, 0)));
    }
    case TimeN: case DateTime2N: case DateTimeOffsetN: {
        const quint8 length = in.u8();
        if (length == 0)
            return {};
        const int timeSize = info.scale <= 2 ? 3 : info.scale <= 4 ? 4 : 5;
        const QTime time = decodeTime(in, timeSize, info.scale);
        if (info.type == TimeN)
            return time.toString(QStringLiteral("HH:mm:ss.zzz"));
        const QDate date = decodeDate(in);
        if (info.type == DateTimeOffsetN)
            in.skip(2);
        return QDateTime(date, time);
    }
    default:
        break;
    }
    if (isFixed(info.type))
        return info.type == Null ? QVariant() : decodeNumber(in, nullableOf(info.type), fixedSize(info.type), 0);
    const quint8 length = in.u8();
    if (length == 0)
        return {};
    const quint8 type = info.type == NumericN || info.type == DecimalLegacy || info.type == NumericLegacy ? quint8(DecimalN) : info.type;
    return decodeNumber(in, type, length, info.scale);
}

QString characterType(const char *name, quint32 maxLength, int bytesPerChar)
{
    if (maxLength == plpMarker || maxLength > maxShortLength)
        return QStringLiteral("%1(max)").arg(QLatin1String(name));
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(std::max<quint32>(1, maxLength / bytesPerChar));
}

// The T-SQL type and result column description of a parameter type.
void describe(const TypeInfo &info, RpcParameter &parameter)
{
    const quint8 type = isFixed(info.type) ? nullableOf(info.type) : info.type;
    const int size = isFixed(info.type) ? fixedSize(info.type) : static_cast<int>(info.maxLength);
    OutputColumn &column = parameter.column;
    const auto set = [&](const QString &name, int xtype, int length) {
        parameter.typeName = name;
        column.xtype = xtype;
        column.length = length;
    };
    switch (type) {
    case Null:
    case IntN:
        if (size == 1) set(QStringLiteral("tinyint"), 48, 1);
        else if (size == 2) set(QStringLiteral("smallint"), 52, 2);
        else if (size == 8) set(QStringLiteral("bigint"), 127, 8);
        else set(QStringLiteral("int"), 56, 4);
        return;
    case BitN: set(QStringLiteral("bit"), 104, 1); return;
    case FltN: size == 4 ? set(QStringLiteral("real"), 59, 4) : set(QStringLiteral("float"), 62, 8); return;
    case MoneyN: size == 4 ? set(QStringLiteral("smallmoney"), 122, 4) : set(QStringLiteral("money"), 60, 8); return;
    case DateTimeN: case DateN: case DateTime2N: case DateTimeOffsetN:
        size == 4 && type == DateTimeN ? set(QStringLiteral("smalldatetime"), 58, 4) : set(QStringLiteral("datetime"), 61, 8);
        return;
    case TimeN: set(QStringLiteral("varchar(16)"), 167, 16); return;
    case Guid: set(QStringLiteral("uniqueidentifier"), 36, 16); return;
    case DecimalLegacy: case NumericLegacy: case DecimalN: case NumericN:
        set(QStringLiteral("decimal(%1,%2)").arg(info.precision).arg(info.scale), 106, size);
        column.precision = info.precision;
        column.scale = info.scale;
        return;
    case BigVarChar: case BigChar: case VarCharLegacy: case CharLegacy: case Text:
        set(characterType("varchar", info.maxLength, 1), 167, info.maxLength == plpMarker ? -1 : size);
        return;
    case NVarChar: case NChar: case NText:
        set(characterType("nvarchar", info.maxLength, 2), 231, info.maxLength == plpMarker ? -1 : size);
        return;
    default:
        set(characterType("varbinary", info.maxLength, 1), 165, info.maxLength == plpMarker ? -1 : size);
        return;
    }
}

RpcParameter readParameter(ByteReader &in)
{
    RpcParameter parameter;
    parameter.name = in.bVarchar();
    const quint8 status = in.u8();
    parameter.output = (status & 0x01) != 0;
    parameter.useDefault = (status & 0x02) != 0;
    const TypeInfo info = readTypeInfo(in);
    describe(info, parameter);
    parameter.value = readValue(in, info);
    return parameter;
}

} // namespace

QByteArrayView afterHeaders(QByteArrayView payload, quint32 tdsVersion)
{
    if (tdsVersion < tds72)
        return payload;
    ByteReader in(payload);
    const quint32 total = in.u32();
    if (total < 4 || total > static_cast<quint32>(payload.size()))
        throw ProtocolError("headers longer than the message");
    return payload.sliced(total);
}

std::vector<RpcCall> parseRpc(QByteArrayView payload, quint32 tdsVersion)
{
    const quint8 separator = tdsVersion >= tds72 ? 0xFF : 0x80;
    ByteReader in(afterHeaders(payload, tdsVersion));
    std::vector<RpcCall> calls;
    while (!in.atEnd()) {
        RpcCall call;
        const quint16 nameLength = in.u16();
        call.procedure = nameLength == 0xFFFF ? procedureOfId(in.u16()) : in.ucs2(nameLength);
        in.u16(); // option flags
        while (!in.atEnd()) {
            const quint8 next = in.peek();
            if (next == separator || next == 0xFE) {
                in.u8();
                break;
            }
            call.parameters.push_back(readParameter(in));
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

} // namespace tsql::tds
