// Reply token layouts, with the 7.1 forms (2-byte user type and line number,
// 4-byte row count) beside the 7.2+ ones.
#include "tsql/tds/tokens.h"

#include "tsql/tds/data_types.h"
#include "tsql/tds/login7.h"
#include "tsql/tds/server_version.h"

namespace tsql::tds {

namespace {

enum Token : quint8 {
    LoginAck = 0xAD, EnvChangeToken = 0xE3, ErrorToken = 0xAA, InfoToken = 0xAB, ColMetadata = 0x81,
    Row = 0xD1, NbcRow = 0xD2, ReturnStatus = 0x79, ReturnValue = 0xAC,
};

constexpr quint16 nullableUnknownUpdatable = 0x0001 | 0x0008;

} // namespace

void TokenWriter::loginAck()
{
    m_out.u8(LoginAck);
    const qsizetype at = m_out.size();
    m_out.u16(0);
    m_out.u8(1); // T-SQL interface
    m_out.u32be(m_version);
    m_out.bVarchar(QStringLiteral("navsql"));
    m_out.u8(serverMajorVersion);
    m_out.u8(0);
    m_out.u16be(serverBuild);
    m_out.patchLength16(at);
}

void TokenWriter::envChange(EnvChange type, const QString &newValue, const QString &oldValue)
{
    m_out.u8(EnvChangeToken);
    const qsizetype at = m_out.size();
    m_out.u16(0);
    m_out.u8(static_cast<quint8>(type));
    m_out.bVarchar(newValue);
    m_out.bVarchar(oldValue);
    m_out.patchLength16(at);
}

void TokenWriter::envChangeBytes(EnvChange type, QByteArrayView newValue, QByteArrayView oldValue)
{
    m_out.u8(EnvChangeToken);
    const qsizetype at = m_out.size();
    m_out.u16(0);
    m_out.u8(static_cast<quint8>(type));
    m_out.u8(static_cast<quint8>(newValue.size()));
    m_out.bytes(newValue);
    m_out.u8(static_cast<quint8>(oldValue.size()));
    m_out.bytes(oldValue);
    m_out.patchLength16(at);
}

void TokenWriter::message(const ServerMessage &message)
{
    m_out.u8(message.isError() ? ErrorToken : InfoToken);
    const qsizetype at = m_out.size();
    m_out.u16(0);
    m_out.u32(static_cast<quint32>(message.number));
    m_out.u8(static_cast<quint8>(message.state));
    m_out.u8(static_cast<quint8>(message.severity));
    m_out.usVarchar(message.text);
    m_out.bVarchar(m_serverName);
    m_out.bVarchar(message.procedure);
    if (m_version >= tds72)
        m_out.u32(static_cast<quint32>(message.line));
    else
        m_out.u16(static_cast<quint16>(message.line));
    m_out.patchLength16(at);
}

void TokenWriter::columns(const ResultSet &rows, std::vector<WireColumn> &wire)
{
    wire.clear();
    m_out.u8(ColMetadata);
    m_out.u16(static_cast<quint16>(rows.columns.size()));
    for (size_t i = 0; i < rows.columns.size(); ++i) {
        wire.push_back(wireColumn(rows, i, m_version));
        if (m_version >= tds72)
            m_out.u32(0);
        else
            m_out.u16(0);
        m_out.u16(rows.columns[i].nullable ? nullableUnknownUpdatable : 0x0008);
        writeTypeInfo(m_out, wire.back());
        if (wire.back().type == Text || wire.back().type == NText || wire.back().type == Image) {
            if (m_version >= tds72)
                m_out.u8(0); // no table name parts
            else
                m_out.u16(0);
        }
        m_out.bVarchar(rows.columns[i].name);
    }
}

void TokenWriter::row(const std::vector<WireColumn> &wire, const std::vector<QVariant> &values)
{
    const bool anyNull = std::any_of(values.begin(), values.end(), [](const QVariant &v) { return v.isNull(); });
    if (!anyNull || m_version < tds73) {
        m_out.u8(Row);
        for (size_t i = 0; i < wire.size(); ++i)
            writeValue(m_out, wire[i], values[i]);
        return;
    }
    m_out.u8(NbcRow);
    QByteArray bitmap((static_cast<qsizetype>(wire.size()) + 7) / 8, '\0');
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].isNull())
            bitmap[static_cast<qsizetype>(i / 8)] = static_cast<char>(bitmap[static_cast<qsizetype>(i / 8)] | (1 << (i % 8)));
    m_out.bytes(bitmap);
    for (size_t i = 0; i < wire.size(); ++i)
        if (!values[i].isNull())
            writeValue(m_out, wire[i], values[i]);
}

void TokenWriter::done(DoneToken token, quint16 status, quint16 command, quint64 count)
{
    m_out.u8(static_cast<quint8>(token));
    m_out.u16(status);
    m_out.u16(command);
    if (m_version >= tds72)
        m_out.u64(count);
    else
        m_out.u32(static_cast<quint32>(count));
}

void TokenWriter::returnStatus(qint32 status)
{
    m_out.u8(ReturnStatus);
    m_out.u32(static_cast<quint32>(status));
}

void TokenWriter::returnValue(quint16 ordinal, const QString &name, const OutputColumn &column, const QVariant &value)
{
    const WireColumn wire = wireColumn(column, value, m_version);
    m_out.u8(ReturnValue);
    m_out.u16(ordinal);
    m_out.bVarchar(name);
    m_out.u8(0x01); // output parameter
    if (m_version >= tds72)
        m_out.u32(0);
    else
        m_out.u16(0);
    m_out.u16(nullableUnknownUpdatable);
    writeTypeInfo(m_out, wire);
    writeValue(m_out, wire, value);
}

} // namespace tsql::tds
