// The sqlcmd commands navsql obeys on a line of its own: GO [count],
// :setvar, :r, :on error, [:]EXIT[(query)] and [:]QUIT.
#pragma once

#include <QString>

namespace navsql {

struct ScriptCommand {
    enum class Kind {
        None,    // not a command: T-SQL for the batch
        Go,      // run the batch `count` times
        SetVar,  // set `name` to `value`, or remove it when !hasValue
        Read,    // read the lines of `file` in place of the command
        OnError, // exitOnError: stop at the next error, or go on
        Exit,    // quit; with runBatch, run the batch (with `query` appended) first
        Quit,    // quit without running the batch
        Invalid, // a command line that cannot be obeyed: `error` says why
    };
    Kind kind = Kind::None;
    int count = 1;
    QString name;
    QString value;
    bool hasValue = false;
    QString file;
    bool exitOnError = false;
    bool runBatch = false;
    QString query;
    QString error;
};

// Reads one line (its variables already substituted). Commands are matched
// without case and may be indented.
ScriptCommand parseScriptCommand(const QString &line);

} // namespace navsql
