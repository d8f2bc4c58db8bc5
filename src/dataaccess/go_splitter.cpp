// sqlcmd's batch splitting: GO [count] lines outside strings and comments.
#include "dataaccess/go_splitter.h"

#include "dataaccess/sql_text_classifier.h"

#include <QRegularExpression>

namespace dataaccess {

namespace {

void addBatch(std::vector<ScriptBatch> &batches, const QString &text, int repeat)
{
    if (!text.trimmed().isEmpty())
        batches.push_back({text, repeat});
}

} // namespace

int goSeparatorCount(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("^\\s*go(?:\\s+(\\d+))?\\s*(?:--.*)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(line);
    if (!match.hasMatch())
        return 0;
    return match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
}

std::vector<ScriptBatch> splitGoBatches(const QString &script)
{
    const auto classes = classifySql(script);
    std::vector<ScriptBatch> batches;
    qsizetype batchStart = 0;
    qsizetype lineStart = 0;
    while (lineStart <= script.size()) {
        qsizetype lineEnd = script.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = script.size();
        QString line = script.mid(lineStart, lineEnd - lineStart);
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype first = lineStart;
        while (first < lineEnd && script.at(first).isSpace())
            ++first;
        const bool inCode = first < lineEnd && classes[static_cast<size_t>(first)] == SqlCharClass::Code;
        const int count = inCode ? goSeparatorCount(line) : 0;
        if (count > 0) {
            addBatch(batches, script.mid(batchStart, lineStart - batchStart), count);
            batchStart = lineEnd + 1;
        }
        lineStart = lineEnd + 1;
    }
    if (batchStart < script.size())
        addBatch(batches, script.mid(batchStart), 1);
    return batches;
}

} // namespace dataaccess
