// Little-endian building of TDS tokens.
#pragma once

#include <QByteArray>
#include <QString>

namespace tsql::tds {

class ByteWriter {
public:
    void u8(quint8 v) { m_data.append(static_cast<char>(v)); }
    void u16(quint16 v) { u8(v & 0xFF); u8(v >> 8); }
    void u16be(quint16 v) { u8(v >> 8); u8(v & 0xFF); }
    void u32(quint32 v) { u16(v & 0xFFFF); u16(v >> 16); }
    void u32be(quint32 v) { u16be(v >> 16); u16be(v & 0xFFFF); }
    void u64(quint64 v) { u32(static_cast<quint32>(v)); u32(static_cast<quint32>(v >> 32)); }
    void bytes(QByteArrayView v) { m_data.append(v); }
    // UTF-16LE text without a length.
    void ucs2(const QString &text) { m_data.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2); }
    // Text after a one-byte (B_VARCHAR) or two-byte (US_VARCHAR) character count;
    // longer text is cut to what the count can hold.
    void bVarchar(const QString &text) { const QString t = text.left(255); u8(t.size()); ucs2(t); }
    void usVarchar(const QString &text) { const QString t = text.left(65535); u16(t.size()); ucs2(t); }

    // Writes a two-byte length at offset 'at' covering everything after it.
    void patchLength16(qsizetype at)
    {
        const auto length = static_cast<quint16>(m_data.size() - at - 2);
        m_data[at] = static_cast<char>(length & 0xFF);
        m_data[at + 1] = static_cast<char>(length >> 8);
    }

    qsizetype size() const { return m_data.size(); }
    const QByteArray &data() const { return m_data; }
    QByteArray take() { return std::move(m_data); }

private:
    QByteArray m_data;
};

} // namespace tsql::tds
