#pragma once
// Windows-1254 (Turkish ANSI) conversion, the 8-bit code page of Navirko.ini
// and of the password scrambler on every platform.
#include <QByteArray>
#include <QString>

namespace navirko {

// Every byte maps to one character (the code page's seven unassigned bytes to
// the C1 control of the same value), so bytes survive a round trip.
QString FromCodePage1254(const QByteArray &bytes);

// Characters the code page lacks become '?'; a surrogate pair is one
// character and becomes one '?'.
QByteArray ToCodePage1254(const QString &text);

// Every character of text has a byte in the code page.
bool FitsCodePage1254(const QString &text);

} // namespace navirko
