// Code page 1254: Latin-1 with Turkish letters at 0xD0/0xDD/0xDE/0xF0/0xFD/0xFE
// and the Windows punctuation block at 0x80-0x9F.
#include "tsql/runtime/codepage.h"

#include <array>

namespace tsql::codepage {

namespace {

constexpr char16_t kUnassigned = 0xFFFD;

constexpr std::array<char16_t, 32> kHighBlock{
    0x20AC, kUnassigned, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUnassigned, kUnassigned, kUnassigned,
    kUnassigned, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUnassigned, kUnassigned, 0x0178};

constexpr std::array<std::pair<unsigned char, char16_t>, 6> kTurkish{{
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131}, {0xFE, 0x015F}}};

} // namespace

QChar fromByte(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHighBlock[byte - 0x80]);
    for (const auto &[code, ch] : kTurkish)
        if (code == byte)
            return QChar(ch);
    return QChar(byte);
}

unsigned char toByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return static_cast<unsigned char>(u);
    for (const auto &[code, ch] : kTurkish)
        if (ch == u)
            return code;
    for (size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == u && u != kUnassigned)
            return static_cast<unsigned char>(0x80 + i);
    if (u >= 0xA0 && u <= 0xFF && fromByte(static_cast<unsigned char>(u)) == QChar(u))
        return static_cast<unsigned char>(u);
    return '?';
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(static_cast<char>(toByte(c)));
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text.append(fromByte(static_cast<unsigned char>(b)));
    return text;
}

} // namespace tsql::codepage
