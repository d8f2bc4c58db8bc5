// A script as navsql reads it: its lines, and which of them may hold a
// command (those that start outside strings and comments).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace navsql {

struct ScriptLines {
    QString name;                     // file name, or -Q for the command-line script
    QStringList lines;                // without '\n' (a '\r' before it stays)
    std::vector<bool> commandAllowed; // one per line
};

ScriptLines splitScriptLines(const QString &name, const QString &text);

// Reads and decodes a script file in codePage (see decodeScript). Returns
// false with *error naming the file, and the line when the text is invalid.
bool readScriptFile(const QString &path, int codePage, ScriptLines *script, QString *error);

} // namespace navsql
