// Code page 1254 (Turkish), the byte form of varchar data: CHAR/ASCII,
// DATALENGTH and varchar <-> binary conversions.
#pragma once

#include <QByteArray>
#include <QString>

namespace tsql::codepage {

// Byte of c in code page 1254, or '?' (0x3F) when it has none.
unsigned char toByte(QChar c);
// Character of a byte; U+FFFD for the five unassigned bytes.
QChar fromByte(unsigned char byte);

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace tsql::codepage
