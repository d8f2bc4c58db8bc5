// Bounds-checked little-endian reading of a TDS message; every overrun is a
// ProtocolError that ends the connection.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace tsql::tds {

class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    quint8 u8();
    quint16 u16();
    quint16 u16be();
    quint32 u32();
    quint64 u64();
    QByteArray bytes(qsizetype count);
    // UTF-16LE text of count characters.
    QString ucs2(qsizetype chars);
    // Text with a one-byte (B_VARCHAR) or two-byte (US_VARCHAR) character count.
    QString bVarchar() { return ucs2(u8()); }
    QString usVarchar() { return ucs2(u16()); }
    void skip(qsizetype count) { bytes(count); }
    // The next byte without consuming it.
    quint8 peek() const { need(1); return static_cast<quint8>(m_data[m_pos]); }

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return remaining() == 0; }

private:
    void need(qsizetype count) const;

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace tsql::tds
