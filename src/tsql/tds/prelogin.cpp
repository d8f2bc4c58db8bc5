// PRELOGIN option table: token, offset, length entries ended by 0xFF.
#include "tsql/tds/prelogin.h"

#include "tsql/tds/byte_reader.h"
#include "tsql/tds/byte_writer.h"
#include "tsql/tds/server_version.h"

#include <vector>

namespace tsql::tds {

namespace {

enum Option : quint8 { Version = 0, EncryptionOption = 1, InstanceOption = 2, ThreadId = 3, Mars = 4, Terminator = 0xFF };

} // namespace

PreLoginRequest parsePreLogin(QByteArrayView payload)
{
    PreLoginRequest request;
    ByteReader table(payload);
    for (quint8 token = table.u8(); token != Terminator; token = table.u8()) {
        const quint16 offset = table.u16be();
        const quint16 length = table.u16be();
        if (offset > payload.size() || length > payload.size() - offset)
            throw ProtocolError("prelogin option outside the message");
        if (token == EncryptionOption && length >= 1)
            request.encryption = static_cast<Encryption>(static_cast<quint8>(payload[offset]) & 0x03);
    }
    return request;
}

QByteArray preLoginReply()
{
    struct Entry {
        Option token;
        QByteArray data;
    };
    ByteWriter version;
    version.u8(serverMajorVersion);
    version.u8(0);
    version.u16be(serverBuild);
    version.u16(0);
    const std::vector<Entry> entries = {
        {Version, version.data()},
        {EncryptionOption, QByteArray(1, static_cast<char>(Encryption::NotSupported))},
        {InstanceOption, QByteArray(1, '\0')},
        {ThreadId, QByteArray()},
        {Mars, QByteArray(1, '\0')},
    };
    ByteWriter out;
    quint16 offset = static_cast<quint16>(entries.size() * 5 + 1);
    for (const auto &entry : entries) {
        out.u8(entry.token);
        out.u16be(offset);
        out.u16be(static_cast<quint16>(entry.data.size()));
        offset += static_cast<quint16>(entry.data.size());
    }
    out.u8(Terminator);
    for (const auto &entry : entries)
        out.bytes(entry.data);
    return out.take();
}

} // namespace tsql::tds
