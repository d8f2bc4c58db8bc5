// Little-endian field reads over a received message.
#include "tsql/tds/byte_reader.h"

namespace tsql::tds {

void ByteReader::need(qsizetype count) const
{
    if (count < 0 || count > remaining())
        throw ProtocolError("message shorter than its fields");
}

quint8 ByteReader::u8()
{
    need(1);
    return static_cast<quint8>(m_data[m_pos++]);
}

quint16 ByteReader::u16()
{
    const quint16 low = u8();
    return static_cast<quint16>(low | (u8() << 8));
}

quint16 ByteReader::u16be()
{
    const quint16 high = u8();
    return static_cast<quint16>((high << 8) | u8());
}

quint32 ByteReader::u32()
{
    const quint32 low = u16();
    return low | (static_cast<quint32>(u16()) << 16);
}

quint64 ByteReader::u64()
{
    const quint64 low = u32();
    return low | (static_cast<quint64>(u32()) << 32);
}

QByteArray ByteReader::bytes(qsizetype count)
{
    need(count);
    QByteArray result(m_data.data() + m_pos, count);
    m_pos += count;
    return result;
}

QString ByteReader::ucs2(qsizetype chars)
{
    const QByteArray raw = bytes(chars * 2);
    return QString(reinterpret_cast<const QChar *>(raw.constData()), chars);
}

} // namespace tsql::tds
