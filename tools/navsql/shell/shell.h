// navsql's run: connect, split the script on GO lines, run and print each batch.
#pragma once

#include "navsql/shell/shell_options.h"

#include <QTextStream>

namespace navsql {

// Returns the exit status: 1 when the script cannot be read, the connection
// fails, or -b is given and a batch raised an error; 0 otherwise.
// `programFolder` is the base of relative embedded data folders.
int runShell(const ShellOptions &options, const QString &programFolder, QTextStream &out,
             QTextStream &err);

} // namespace navsql
