// ":name" parameter markers found outside strings, quoted names and comments,
// and their translation to positional "?" markers.
#include "dataaccess/parameter_scanner.h"

#include "dataaccess/sql_text_classifier.h"

namespace dataaccess {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

std::vector<ParameterMarker> scanParameters(const QString &text)
{
    const auto classes = classifySql(text);
    std::vector<ParameterMarker> markers;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != u':' || classes[static_cast<size_t>(i)] != SqlCharClass::Code)
            continue;
        if (i > 0 && text.at(i - 1) == u':')
            continue;
        qsizetype j = i + 1;
        while (j < n && isNameChar(text.at(j)))
            ++j;
        if (j == i + 1)
            continue;
        markers.push_back({text.mid(i + 1, j - i - 1), i, j - i});
        i = j - 1;
    }
    return markers;
}

QStringList distinctParameterNames(const std::vector<ParameterMarker> &markers)
{
    QStringList names;
    for (const auto &m : markers)
        if (!names.contains(m.name, Qt::CaseInsensitive))
            names.append(m.name);
    return names;
}

QString toPositionalText(const QString &text, const std::vector<ParameterMarker> &markers)
{
    QString out = text;
    for (auto it = markers.rbegin(); it != markers.rend(); ++it)
        out.replace(it->position, it->length, QStringLiteral("?"));
    return out;
}

} // namespace dataaccess
