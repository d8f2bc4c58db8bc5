// INI profile file: Windows profile lookup and in-place writes over the
// file's own lines, kept as Windows-1254 bytes.
#include "foundation/settings_file.h"

#include "foundation/codepage1254.h"

#include <QFile>
#include <QSaveFile>

namespace navirko {
namespace {

QString Blankless(const QString &text)
{
    qsizetype first = 0, last = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool SameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line.
std::optional<QString> SectionName(const QByteArray &line)
{
    const QString text = Blankless(FromCodePage1254(line));
    if (!text.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    return Blankless(text.mid(1, close < 0 ? -1 : close - 1));
}

bool IsComment(const QString &text)
{
    return text.startsWith(QLatin1Char(';'));
}

} // namespace

SettingsFile::SettingsFile(const QString &path)
    : m_path(path)
{
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_unreadable = true;
        return;
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            m_lines.push_back({bytes.mid(start), QByteArray()});
            break;
        }
        const bool crlf = newline > start && bytes[newline - 1] == '\r';
        m_lines.push_back({bytes.mid(start, newline - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    if (!m_lines.empty() && !m_lines.front().end.isEmpty())
        m_newLineEnd = m_lines.front().end;
}

std::optional<size_t> SettingsFile::findSection(const QString &section) const
{
    const QString wanted = Blankless(section);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = SectionName(m_lines[i].text);
        if (name && SameName(*name, wanted))
            return i;
    }
    return std::nullopt;
}

size_t SettingsFile::sectionEnd(size_t sectionLine) const
{
    size_t i = sectionLine + 1;
    while (i < m_lines.size() && !SectionName(m_lines[i].text))
        ++i;
    return i;
}

std::optional<size_t> SettingsFile::findKey(size_t sectionLine, const QString &key) const
{
    const QString wanted = Blankless(key);
    const size_t end = sectionEnd(sectionLine);
    for (size_t i = sectionLine + 1; i < end; ++i) {
        const QString text = FromCodePage1254(m_lines[i].text);
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals >= 0 && !IsComment(Blankless(text)) && SameName(Blankless(text.left(equals)), wanted))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> SettingsFile::value(const QString &section, const QString &key) const
{
    const std::optional<size_t> sectionLine = findSection(section);
    if (!sectionLine)
        return std::nullopt;
    const std::optional<size_t> keyLine = findKey(*sectionLine, key);
    if (!keyLine)
        return std::nullopt;
    const QString text = FromCodePage1254(m_lines[*keyLine].text);
    return Blankless(text.mid(text.indexOf(QLatin1Char('=')) + 1));
}

void SettingsFile::writeString(const QString &section, const QString &key, const QString &value)
{
    auto hasBreak = [](const QString &text) {
        return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
    };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value))
        fail(QStringLiteral("bölüm, anahtar ya da değer satır sonu veya NUL karakteri içeriyor"));
    if (key.contains(QLatin1Char('=')) || section.contains(QLatin1Char(']')))
        fail(QStringLiteral("anahtar '=' ya da bölüm ']' içeriyor"));
    if (m_unreadable)
        fail(QStringLiteral("mevcut dosya okunamadı"));

    auto terminate = [this](size_t line) {
        if (m_lines[line].end.isEmpty())
            m_lines[line].end = m_newLineEnd;
    };
    const QByteArray setting = ToCodePage1254(key) + '=' + ToCodePage1254(value);
    const std::optional<size_t> sectionLine = findSection(section);
    if (!sectionLine) {
        if (!m_lines.empty())
            terminate(m_lines.size() - 1);
        m_lines.push_back({'[' + ToCodePage1254(section) + ']', m_newLineEnd});
        m_lines.push_back({setting, m_newLineEnd});
    } else if (const std::optional<size_t> keyLine = findKey(*sectionLine, key)) {
        QByteArray &text = m_lines[*keyLine].text;
        text = text.left(text.indexOf('=') + 1) + ToCodePage1254(value);
    } else {
        size_t after = *sectionLine;
        const size_t end = sectionEnd(*sectionLine);
        for (size_t i = *sectionLine + 1; i < end; ++i)
            if (!Blankless(FromCodePage1254(m_lines[i].text)).isEmpty())
                after = i;
        terminate(after);
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(after + 1), Line{setting, m_newLineEnd});
    }
    save();
}

void SettingsFile::save() const
{
    QByteArray bytes;
    for (const Line &line : m_lines)
        bytes += line.text + line.end;
    QSaveFile file(m_path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(file.errorString());
}

void SettingsFile::fail(const QString &problem) const
{
    throw SettingsFileError(QStringLiteral("\"%1\" dosyasına yazılamadı: %2").arg(m_path, problem).toStdString());
}

} // namespace navirko
