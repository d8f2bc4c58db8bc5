// Splits the bytes a client sends into TDS messages: checks every packet
// header, joins the packets of one message and enforces the size limits.
#pragma once

#include <QByteArray>

#include <optional>

namespace tsql::tds {

enum class PacketType : quint8 {
    SqlBatch = 0x01,
    Rpc = 0x03,
    Reply = 0x04,
    Attention = 0x06,
    TransactionManager = 0x0E,
    Login7 = 0x10,
    PreLogin = 0x12,
};

struct Message {
    quint8 type = 0;
    bool resetConnection = false; // status bit of the first packet
    QByteArray payload;
};

class PacketReader {
public:
    static constexpr int headerSize = 8;
    static constexpr int maxPacketSize = 32767;
    static constexpr qsizetype maxMessageSize = 64 * 1024 * 1024;

    // Adds received bytes. Throws ProtocolError for a malformed header, a
    // packet over maxPacketSize, a type change inside a message or a
    // message over maxMessageSize.
    void append(QByteArrayView bytes);
    // The next complete message, if one has arrived.
    std::optional<Message> next();
    // True while part of a message has been received.
    bool hasPartial() const { return !m_buffer.isEmpty() || m_current.has_value(); }

private:
    QByteArray m_buffer;
    std::optional<Message> m_current;
};

} // namespace tsql::tds
