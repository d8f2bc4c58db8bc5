// The packet reader: messages split over packets and reads, and the malformed
// headers that must end a connection.
#include "tsql/tds/byte_reader.h"
#include "tsql/tds/packet_reader.h"

#include <gtest/gtest.h>

using namespace tsql::tds;

namespace {

QByteArray packet(quint8 type, quint8 status, const QByteArray &payload, int length = -1)
{
    const int total = length < 0 ? static_cast<int>(payload.size()) + 8 : length;
    QByteArray header;
    header.append(static_cast<char>(type));
    header.append(static_cast<char>(status));
    header.append(static_cast<char>(total >> 8));
    header.append(static_cast<char>(total & 0xFF));
    header.append(QByteArray(4, '\0'));
    return header + payload;
}

} // namespace

TEST(PacketReader, JoinsPacketsAndToleratesAnyReadBoundary)
{
    const QByteArray stream = packet(0x01, 0x00, "ab") + packet(0x01, 0x01, "cd") + packet(0x06, 0x01, "");
    for (qsizetype split = 0; split <= stream.size(); ++split) {
        SCOPED_TRACE(split);
        PacketReader reader;
        reader.append(QByteArrayView(stream).first(split));
        std::vector<Message> messages;
        while (auto m = reader.next())
            messages.push_back(*m);
        reader.append(QByteArrayView(stream).sliced(split));
        while (auto m = reader.next())
            messages.push_back(*m);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].type, 0x01);
        EXPECT_EQ(messages[0].payload, "abcd");
        EXPECT_EQ(messages[1].type, 0x06);
        EXPECT_FALSE(reader.hasPartial());
    }
}

TEST(PacketReader, MalformedStreamsAreProtocolErrors)
{
    const struct {
        const char *name;
        QByteArray stream;
    } cases[] = {
        {"length below the header", packet(0x01, 0x01, "", 4)},
        {"length over the largest packet", packet(0x01, 0x01, "", 40000)},
        {"unknown type", packet(0x55, 0x01, "x")},
        {"type changes inside a message", packet(0x01, 0x00, "a") + packet(0x03, 0x01, "b")},
        {"reply type from a client", packet(0x04, 0x01, "x")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PacketReader reader;
        reader.append(c.stream);
        EXPECT_THROW(while (reader.next()) {}, ProtocolError);
    }
}

TEST(PacketReader, MessageSizeIsCapped)
{
    PacketReader reader;
    const QByteArray chunk(PacketReader::maxPacketSize - 8, 'x');
    const QByteArray part = packet(0x01, 0x00, chunk);
    EXPECT_THROW(
        {
            for (qsizetype sent = 0; sent <= PacketReader::maxMessageSize; sent += chunk.size()) {
                reader.append(part);
                while (reader.next()) {}
            }
        },
        ProtocolError);
}
