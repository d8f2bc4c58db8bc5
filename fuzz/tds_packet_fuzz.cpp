// Fuzz target of the TDS packet reader and the request parsers behind it: any
// byte stream either yields messages that parse or raises ProtocolError.
#include "tsql/tds/byte_reader.h"
#include "tsql/tds/login7.h"
#include "tsql/tds/packet_reader.h"
#include "tsql/tds/prelogin.h"
#include "tsql/tds/rpc_request.h"

#include <cstdint>

namespace {

void parseMessage(const tsql::tds::Message &message)
{
    using tsql::tds::PacketType;
    for (const quint32 version : {tsql::tds::tds71, tsql::tds::tds74}) {
        try {
            switch (static_cast<PacketType>(message.type)) {
            case PacketType::PreLogin: tsql::tds::parsePreLogin(message.payload); break;
            case PacketType::Login7: tsql::tds::parseLogin7(message.payload); break;
            case PacketType::Rpc: tsql::tds::parseRpc(message.payload, version); break;
            case PacketType::SqlBatch: tsql::tds::afterHeaders(message.payload, version); break;
            default: break;
            }
        } catch (const tsql::tds::ProtocolError &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte splits the input into two reads, as a socket may.
    if (size == 0)
        return 0;
    const size_t split = data[0] % size;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    tsql::tds::PacketReader reader;
    try {
        reader.append(bytes.first(static_cast<qsizetype>(std::min(split, size - 1))));
        while (auto message = reader.next())
            parseMessage(*message);
        reader.append(bytes.sliced(static_cast<qsizetype>(std::min(split, size - 1))));
        while (auto message = reader.next())
            parseMessage(*message);
    } catch (const tsql::tds::ProtocolError &) {
    }
    return 0;
}
