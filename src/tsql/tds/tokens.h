// Writers of the reply tokens: LOGINACK, ENVCHANGE, ERROR/INFO, COLMETADATA,
// ROW/NBCROW, RETURNSTATUS, RETURNVALUE and the DONE family.
#pragma once

#include "tsql/engine/server_message.h"
#include "tsql/tds/byte_writer.h"
#include "tsql/tds/column_codec.h"

#include <vector>

namespace tsql::tds {

enum class DoneToken : quint8 { Done = 0xFD, DoneProc = 0xFE, DoneInProc = 0xFF };

enum DoneStatus : quint16 { DoneFinal = 0x00, DoneMore = 0x01, DoneError = 0x02, DoneCount = 0x10, DoneAttention = 0x20 };

enum class EnvChange : quint8 {
    Database = 1, Language = 2, PacketSize = 4, Collation = 7,
    BeginTransaction = 8, CommitTransaction = 9, RollbackTransaction = 10,
};

class TokenWriter {
public:
    TokenWriter(quint32 tdsVersion, QString serverName) : m_version(tdsVersion), m_serverName(std::move(serverName)) {}

    void loginAck();
    void envChange(EnvChange type, const QString &newValue, const QString &oldValue);
    // Collation and transaction changes carry bytes, not text.
    void envChangeBytes(EnvChange type, QByteArrayView newValue, QByteArrayView oldValue);
    // ERROR for severity above 10, else INFO.
    void message(const ServerMessage &message);
    void columns(const ResultSet &rows, std::vector<WireColumn> &wire);
    void row(const std::vector<WireColumn> &wire, const std::vector<QVariant> &values);
    void done(DoneToken token, quint16 status, quint16 command, quint64 count);
    void returnStatus(qint32 status);
    void returnValue(quint16 ordinal, const QString &name, const OutputColumn &column, const QVariant &value);

    quint32 version() const { return m_version; }
    QByteArray take() { return m_out.take(); }

private:
    quint32 m_version;
    QString m_serverName;
    ByteWriter m_out;
};

} // namespace tsql::tds
