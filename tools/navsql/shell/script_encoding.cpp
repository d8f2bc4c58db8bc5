// Strict decoding of script files and encoding of the output by code page.
#include "navsql/shell/script_encoding.h"

#include "codepage/windows1252.h"
#include "codepage/windows1254.h"

#include <QList>

namespace navsql {

namespace {

const codepage::SingleByteTable *singleByteTable(int codePage)
{
    switch (codePage) {
    case 1254:
        return &windows1254::kCharacters;
    case 1252:
        return &windows1252::kCharacters;
    default:
        return nullptr;
    }
}

QString invalidLine(int line, const QString &encoding)
{
    return QStringLiteral("line %1 is not valid %2 text").arg(line).arg(encoding);
}

// Valid UTF-8 is exactly what its decoded text encodes back to; anything
// else decodes to replacement characters that do not.
bool decodeUtf8(const QByteArray &bytes, QString *text, QString *error)
{
    *text = QString::fromUtf8(bytes);
    if (text->toUtf8() == bytes)
        return true;
    const QList<QByteArray> lines = bytes.split('\n');
    qsizetype line = 0;
    while (line + 1 < lines.size() && QString::fromUtf8(lines[line]).toUtf8() == lines[line])
        ++line;
    *error = invalidLine(static_cast<int>(line + 1), QStringLiteral("UTF-8 (code page 65001)"));
    return false;
}

bool decodeUtf16(const QByteArray &bytes, bool bigEndian, QString *text, QString *error)
{
    text->clear();
    text->reserve(bytes.size() / 2);
    int line = 1;
    const auto unitAt = [&](qsizetype i) -> char16_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        bool valid = i + 1 < bytes.size();
        char16_t unit = valid ? unitAt(i) : 0;
        if (valid && QChar::isHighSurrogate(unit)) {
            valid = i + 3 < bytes.size() && QChar::isLowSurrogate(unitAt(i + 2));
            if (valid) {
                text->append(QChar(unit));
                i += 2;
                unit = unitAt(i);
            }
        } else if (valid && QChar::isLowSurrogate(unit)) {
            valid = false;
        }
        if (!valid) {
            *error = invalidLine(line, QStringLiteral("UTF-16"));
            return false;
        }
        if (unit == u'\n')
            ++line;
        text->append(QChar(unit));
    }
    return true;
}

bool decodeSingleByte(const QByteArray &bytes, int codePage, QString *text, QString *error)
{
    const codepage::SingleByteTable &table = *singleByteTable(codePage);
    text->resize(bytes.size());
    int line = 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (codepage::isUnassigned(table, byte)) {
            *error = invalidLine(line, QStringLiteral("code page %1").arg(codePage));
            return false;
        }
        if (byte == '\n')
            ++line;
        (*text)[i] = QChar(table[byte]);
    }
    return true;
}

} // namespace

bool isSupportedCodePage(int codePage)
{
    return codePage == kUtf8CodePage || singleByteTable(codePage) != nullptr;
}

bool decodeScript(const QByteArray &bytes, int codePage, QString *text, QString *error)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeUtf8(bytes.mid(3), text, error);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes.mid(2), false, text, error);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes.mid(2), true, text, error);
    if (codePage == kUtf8CodePage)
        return decodeUtf8(bytes, text, error);
    return decodeSingleByte(bytes, codePage, text, error);
}

QByteArray encodeOutput(const QString &text, int codePage)
{
    const codepage::SingleByteTable *table = singleByteTable(codePage);
    if (!table)
        return text.toUtf8();
    return QByteArray::fromStdString(
        codepage::encode(*table, {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size())}));
}

} // namespace navsql
