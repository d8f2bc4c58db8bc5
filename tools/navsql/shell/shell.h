// navsql's run: read the scripts, connect, run them batch by batch.
#pragma once

#include "navsql/shell/shell_options.h"

#include <QIODevice>
#include <QTextStream>

namespace navsql {

// Returns the exit status: 1 when a script cannot be read or is not valid
// text, the output file cannot be written, the connection fails, a
// scripting variable is not set, or -b / :on error exit stopped the run at an
// error; EXIT(query)'s value; 0 otherwise. Results and server messages go
// to standardOutput (or -o's file) in the output code page, navsql's own
// errors to err. `programFolder` is the base of relative embedded data folders.
int runShell(const ShellOptions &options, const QString &programFolder, QIODevice &standardOutput,
             QTextStream &err);

} // namespace navsql
