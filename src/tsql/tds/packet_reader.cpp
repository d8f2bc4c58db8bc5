// Packet header checks and message assembly.
#include "tsql/tds/packet_reader.h"

#include "tsql/tds/byte_reader.h"

namespace tsql::tds {

namespace {

constexpr quint8 endOfMessage = 0x01;
constexpr quint8 resetConnectionBits = 0x08 | 0x10;

bool knownType(quint8 type)
{
    switch (static_cast<PacketType>(type)) {
    case PacketType::SqlBatch:
    case PacketType::Rpc:
    case PacketType::Attention:
    case PacketType::TransactionManager:
    case PacketType::Login7:
    case PacketType::PreLogin:
        return true;
    default:
        return false;
    }
}

} // namespace

void PacketReader::append(QByteArrayView bytes)
{
    m_buffer.append(bytes);
}

std::optional<Message> PacketReader::next()
{
    while (m_buffer.size() >= headerSize) {
        ByteReader header(QByteArrayView(m_buffer).first(headerSize));
        const quint8 type = header.u8();
        const quint8 status = header.u8();
        const quint16 length = header.u16be();
        if (!knownType(type))
            throw ProtocolError("unknown packet type");
        if (length < headerSize || length > maxPacketSize)
            throw ProtocolError("packet length out of range");
        if (m_buffer.size() < length)
            return std::nullopt;
        if (!m_current) {
            m_current = Message{type, (status & resetConnectionBits) != 0, {}};
        } else if (m_current->type != type) {
            throw ProtocolError("packet type changed inside a message");
        }
        if (m_current->payload.size() + length - headerSize > maxMessageSize)
            throw ProtocolError("message too large");
        m_current->payload.append(QByteArrayView(m_buffer).sliced(headerSize, length - headerSize));
        m_buffer.remove(0, length);
        if (status & endOfMessage) {
            std::optional<Message> done = std::move(m_current);
            m_current.reset();
            return done;
        }
    }
    return std::nullopt;
}

} // namespace tsql::tds
