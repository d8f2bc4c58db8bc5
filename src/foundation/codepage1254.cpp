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
    return QByteArray::fromStdString(codepage::encode(
        windows1254::kCharacters, {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size())}));
}

bool FitsCodePage1254(const QString &text)
{
    return FromCodePage1254(ToCodePage1254(text)) == text;
}

} // namespace navirko
