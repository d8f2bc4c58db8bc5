#pragma once
// Running the archive tool: a hidden process whose standard output goes to a
// file, and the judgement of that output.
#include <QString>
#include <QStringList>

namespace navirko::updater {

// Runs program hidden with arguments, standard output into outputFile
// (created or overwritten), in the current folder, and waits for its end
// without a time limit. Throws std::runtime_error naming the function when
// the output file cannot be created or the program cannot be started;
// errorText ends the message.
bool CreateDOSProcessRedirected(const QString &program, const QStringList &arguments, const QString &outputFile,
                                const QString &errorText);

// The tool succeeded: at least one line, and the last one holds "Tamam".
bool UnrarBasarili(const QStringList &outputLines);

} // namespace navirko::updater
