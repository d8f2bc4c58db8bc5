#pragma once
// Running a console program hidden, with its standard output in a file.
#include <QString>
#include <QStringList>

namespace navirko {

// Creates or truncates outputFile, starts program with arguments in the
// current folder (no window, standard input empty, standard output into
// outputFile, standard error discarded) and waits until it ends; timeoutMs < 0
// waits without limit, otherwise the process is killed when the time is up.
// Returns true when the program ran to its end, whatever its exit code;
// false with errorText set when the file cannot be created, the program
// cannot be started, or the time ran out.
bool RunRedirected(const QString &program, const QStringList &arguments, const QString &outputFile,
                   QString *errorText, int timeoutMs = -1);

} // namespace navirko
