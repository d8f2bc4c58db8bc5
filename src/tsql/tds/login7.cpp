// LOGIN7 fixed part and its offset/length table; the password is unscrambled
// (nibbles swapped, XOR 0xA5) as the protocol defines.
#include "tsql/tds/login7.h"

#include "tsql/tds/byte_reader.h"

namespace tsql::tds {

namespace {

constexpr int fixedSize = 36;
constexpr quint8 integratedSecurityFlag = 0x80;

QString field(QByteArrayView payload, ByteReader &table)
{
    const quint16 offset = table.u16();
    const quint16 chars = table.u16();
    if (offset > payload.size() || chars * 2 > payload.size() - offset)
        throw ProtocolError("login field outside the message");
    return ByteReader(payload.sliced(offset)).ucs2(chars);
}

QString unscramble(const QString &scrambled)
{
    QByteArray raw(reinterpret_cast<const char *>(scrambled.utf16()), scrambled.size() * 2);
    for (auto &c : raw) {
        const auto b = static_cast<quint8>(static_cast<quint8>(c) ^ 0xA5);
        c = static_cast<char>(static_cast<quint8>((b << 4) | (b >> 4)));
    }
    return QString(reinterpret_cast<const QChar *>(raw.constData()), scrambled.size());
}

} // namespace

Login7 parseLogin7(QByteArrayView payload)
{
    ByteReader fixed(payload);
    const quint32 length = fixed.u32();
    if (length > static_cast<quint32>(payload.size()) || length < fixedSize)
        throw ProtocolError("login length out of range");
    Login7 login;
    login.tdsVersion = fixed.u32();
    login.packetSize = fixed.u32();
    fixed.skip(12); // client version, process id, connection id
    fixed.u8();     // option flags 1
    login.integratedSecurity = (fixed.u8() & integratedSecurityFlag) != 0;
    fixed.skip(10); // type flags, option flags 3, time zone, LCID
    login.hostName = field(payload, fixed);
    login.userName = field(payload, fixed);
    login.password = unscramble(field(payload, fixed));
    login.appName = field(payload, fixed);
    field(payload, fixed); // server name
    field(payload, fixed); // extension
    field(payload, fixed); // client library
    login.language = field(payload, fixed);
    login.database = field(payload, fixed);
    return login;
}

quint32 negotiatedVersion(quint32 clientVersion)
{
    const quint8 major = clientVersion >> 24;
    if (major >= 0x74)
        return tds74;
    if (major == 0x73)
        return tds73;
    if (major == 0x72)
        return tds72;
    if (major == 0x71)
        return tds71;
    return 0;
}

} // namespace tsql::tds
