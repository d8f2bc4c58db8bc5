// Splitting a script into lines, classified by where each line starts.
#include "navsql/shell/script_lines.h"

#include "dataaccess/sql_text_classifier.h"
#include "navsql/shell/script_encoding.h"

#include <QFile>

namespace navsql {

ScriptLines splitScriptLines(const QString &name, const QString &text)
{
    const auto classes = dataaccess::classifySql(text);
    ScriptLines script;
    script.name = name;
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        qsizetype first = lineStart;
        while (first < lineEnd && text.at(first).isSpace())
            ++first;
        script.lines << text.mid(lineStart, lineEnd - lineStart);
        script.commandAllowed.push_back(first < lineEnd
                                        && classes[static_cast<size_t>(first)] == dataaccess::SqlCharClass::Code);
        lineStart = lineEnd + 1;
    }
    return script;
}

bool readScriptFile(const QString &path, int codePage, ScriptLines *script, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QString text;
    QString decodeError;
    if (!decodeScript(file.readAll(), codePage, &text, &decodeError)) {
        *error = QStringLiteral("%1: %2; give the script's code page with -f (65001, 1254, 1252).")
                     .arg(path, decodeError);
        return false;
    }
    *script = splitScriptLines(path, text);
    return true;
}

} // namespace navsql
