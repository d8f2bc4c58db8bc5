// The code pages navsql reads scripts in and writes its output in: 65001
// (UTF-8), 1254 (Turkish) and 1252 (Western European), plus UTF-16 scripts
// recognised by their byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>

namespace navsql {

inline constexpr int kUtf8CodePage = 65001;

bool isSupportedCodePage(int codePage);

// Decodes a script file. A UTF-8 or UTF-16 (LE or BE) byte-order mark
// decides the encoding; otherwise the bytes are read in codePage. Returns
// false with *error naming the first line that is not valid text in it
// (malformed UTF-8 or UTF-16, or a byte the code page leaves unassigned).
bool decodeScript(const QByteArray &bytes, int codePage, QString *text, QString *error);

// The output in codePage; characters the code page lacks become '?'.
QByteArray encodeOutput(const QString &text, int codePage);

} // namespace navsql
