// Windows-1254 conversion of Navirko.ini and the scrambler: every byte to its
// character, characters the code page lacks to '?'.
#include "foundation/codepage1254.h"

#include "codepage/windows1254.h"

namespace navirko {

QString FromCodePage1254(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(windows1254::kCharacters[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray ToCodePage1254(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto byte = c.isSurrogate() ? std::nullopt : windows1254::byteOf(c.unicode());
        bytes.append(static_cast<char>(byte.value_or('?')));
    }
    return bytes;
}

} // namespace navirko
