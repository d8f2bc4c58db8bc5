// Code page 1254 as varchar bytes: the shared table, with the unassigned bytes
// read as U+FFFD and never written; each UTF-16 unit is one byte.
#include "tsql/runtime/codepage.h"

#include "codepage/windows1254.h"

namespace tsql::codepage {

QChar fromByte(unsigned char byte)
{
    return windows1254::isUnassigned(byte) ? QChar(QChar::ReplacementCharacter)
                                           : QChar(windows1254::kCharacters[byte]);
}

unsigned char toByte(QChar c)
{
    const auto byte = windows1254::byteOf(c.unicode());
    return byte && !windows1254::isUnassigned(*byte) ? *byte : '?';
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
