// Reply packet headers.
#include "tsql/tds/packet_writer.h"

#include "tsql/tds/byte_writer.h"
#include "tsql/tds/packet_reader.h"

#include <algorithm>

namespace tsql::tds {

QByteArray replyPackets(QByteArrayView payload, int packetSize, quint16 spid)
{
    const qsizetype chunk = packetSize - PacketReader::headerSize;
    ByteWriter out;
    qsizetype pos = 0;
    quint8 packetId = 1;
    do {
        const qsizetype size = std::min(chunk, payload.size() - pos);
        const bool last = pos + size == payload.size();
        out.u8(static_cast<quint8>(PacketType::Reply));
        out.u8(last ? 0x01 : 0x00);
        out.u16be(static_cast<quint16>(size + PacketReader::headerSize));
        out.u16be(spid);
        out.u8(packetId++);
        out.u8(0);
        out.bytes(payload.sliced(pos, size));
        pos += size;
    } while (pos < payload.size());
    return out.take();
}

} // namespace tsql::tds
