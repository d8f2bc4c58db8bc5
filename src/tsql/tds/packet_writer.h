// Cuts a reply message into packets of the negotiated size.
#pragma once

#include <QByteArray>

namespace tsql::tds {

// The packets of one reply (type 0x04) carrying payload; the last has the
// end-of-message bit. spid goes into every header.
QByteArray replyPackets(QByteArrayView payload, int packetSize, quint16 spid);

} // namespace tsql::tds
