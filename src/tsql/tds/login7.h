// LOGIN7: who logs in, to which database, with which TDS version and packet size.
#pragma once

#include <QByteArray>
#include <QString>

namespace tsql::tds {

// TDS versions as LOGIN7 and LOGINACK carry them.
inline constexpr quint32 tds71 = 0x71000001;
inline constexpr quint32 tds72 = 0x72090002;
inline constexpr quint32 tds73 = 0x730B0003;
inline constexpr quint32 tds74 = 0x74000004;

struct Login7 {
    quint32 tdsVersion = 0;  // as the client wrote it (0x74000004 for 7.4)
    quint32 packetSize = 0;
    QString hostName;
    QString userName;
    QString password;
    QString appName;
    QString language;
    QString database;
    bool integratedSecurity = false;
};

// Throws ProtocolError when a field lies outside the message.
Login7 parseLogin7(QByteArrayView payload);

// The version the server answers for the client's, or 0 when it is older than 7.1.
quint32 negotiatedVersion(quint32 clientVersion);

} // namespace tsql::tds
