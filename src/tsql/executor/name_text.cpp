// Splitting object names written as text into their parts.
#include "tsql/executor/name_text.h"

namespace tsql::executor {

QStringList nameParts(const QString &text)
{
    QStringList parts;
    QString current;
    bool bracket = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('[') && !bracket) {
            bracket = true;
        } else if (c == QLatin1Char(']') && bracket) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char(']'))
                current += text[++i];
            else
                bracket = false;
        } else if (c == QLatin1Char('.') && !bracket) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

ast::ObjectName objectNameOf(const QString &text)
{
    const QStringList parts = nameParts(text.trimmed());
    const auto part = [&](qsizetype fromEnd) { return fromEnd < parts.size() ? parts[parts.size() - 1 - fromEnd] : QString(); };
    return {part(3), part(2), part(1), part(0)};
}

} // namespace tsql::executor
