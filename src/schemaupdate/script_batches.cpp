// Splitting update scripts on GO lines.
#include "schemaupdate/script_batches.h"

#include <QRegularExpression>

namespace navirko {

namespace {

// Trims as the scripts were always trimmed: every character up to the blank.
QString TrimControl(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && line[end - 1].unicode() <= u' ')
        --end;
    return line.mid(begin, end - begin);
}

} // namespace

bool IsScriptSeparator(const QString &line)
{
    return TrimControl(line).compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0;
}

QStringList SplitScriptBatches(const QString &script)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = script.split(lineBreak);
    // A final line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QStringList batches;
    QStringList batch;
    for (const QString &line : lines) {
        if (!IsScriptSeparator(line)) {
            batch << line;
            continue;
        }
        if (!batch.isEmpty())
            batches << batch.join(u'\n');
        batch.clear();
    }
    if (!batch.isEmpty())
        batches << batch.join(u'\n');
    return batches;
}

} // namespace navirko
