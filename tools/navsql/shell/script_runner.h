// Runs scripts line by line as sqlcmd does: T-SQL lines gather into a batch,
// command lines (GO, :setvar, :r, :on error, EXIT, QUIT) act at once, and
// $(name) is replaced in every line before it is read.
#pragma once

#include "navsql/shell/output_printer.h"
#include "navsql/shell/script_lines.h"
#include "navsql/shell/script_variables.h"

#include <QTextStream>

#include <functional>

namespace dataaccess {
class Connection;
}

namespace navsql {

struct RunSettings {
    PrintOptions print;
    bool exitOnError = false; // -b; :on error changes it
    int inputCodePage = 65001; // of the files :r reads
    int queryTimeout = 0;
};

class ScriptRunner {
public:
    // flush() is called after every batch so that its output is written out.
    ScriptRunner(dataaccess::Connection &connection, const RunSettings &settings, ScriptVariables variables,
                 QTextStream &out, std::function<void()> flush, QTextStream &err);

    // Runs one script; its last batch runs at its end. Returns false when the
    // run must stop (EXIT, QUIT, an error that stops it); exitCode() says how.
    bool run(const ScriptLines &script);
    int exitCode() const { return m_exitCode; }

private:
    bool runBatch(const QString &batch, int repeat, tsql::BatchOutput *last = nullptr);
    bool stop(const ScriptLines &source, qsizetype line, const QString &error);

    dataaccess::Connection &m_connection;
    RunSettings m_settings;
    ScriptVariables m_variables;
    QTextStream &m_out;
    std::function<void()> m_flush;
    QTextStream &m_err;
    int m_exitCode = 0;
};

} // namespace navsql
