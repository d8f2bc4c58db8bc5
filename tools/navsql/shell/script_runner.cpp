// The shell's loop over the lines of its scripts and the files they read.
#include "navsql/shell/script_runner.h"

#include "dataaccess/batch_runner.h"
#include "navsql/shell/script_command.h"

#include <limits>

namespace navsql {

namespace {

// :r inside :r inside ...: deeper than this is taken for a file reading itself.
constexpr size_t kMaxReadDepth = 64;

// sqlcmd's EXIT(query) status: the first column of the last row of the last
// result set, -100 after an error, -101 without a row, -102 when not a number.
int exitValue(const tsql::BatchOutput &output)
{
    if (output.hasError())
        return -100;
    for (auto item = output.items.rbegin(); item != output.items.rend(); ++item) {
        if (item->kind != tsql::OutputItem::Kind::Rows)
            continue;
        if (item->rows.rows.empty() || item->rows.rows.back().empty())
            return -101;
        const QVariant value = item->rows.rows.back().front();
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return -102;
        return static_cast<int>(number);
    }
    return -101;
}

} // namespace

ScriptRunner::ScriptRunner(dataaccess::Connection &connection, const RunSettings &settings,
                           ScriptVariables variables, QTextStream &out, std::function<void()> flush,
                           QTextStream &err)
    : m_connection(connection), m_settings(settings), m_variables(std::move(variables)), m_out(out),
      m_flush(std::move(flush)), m_err(err)
{
}

bool ScriptRunner::run(const ScriptLines &script)
{
    struct Position {
        ScriptLines lines;
        qsizetype next = 0;
    };
    std::vector<Position> stack{{script, 0}};
    QString batch;
    while (!stack.empty()) {
        if (stack.back().next >= stack.back().lines.lines.size()) {
            stack.pop_back();
            continue;
        }
        const qsizetype index = stack.back().next++;
        const ScriptLines &source = stack.back().lines;
        QString line;
        QString missing;
        if (!m_variables.substitute(source.lines[index], &line, &missing))
            return stop(source, index, QStringLiteral("'%1' scripting variable not defined.").arg(missing));
        const ScriptCommand command =
            source.commandAllowed[static_cast<size_t>(index)] ? parseScriptCommand(line) : ScriptCommand{};
        switch (command.kind) {
        case ScriptCommand::Kind::None:
            batch += line + u'\n';
            break;
        case ScriptCommand::Kind::Go:
            if (!runBatch(batch, command.count))
                return false;
            batch.clear();
            break;
        case ScriptCommand::Kind::SetVar:
            if (command.hasValue)
                m_variables.set(command.name, command.value);
            else
                m_variables.remove(command.name);
            break;
        case ScriptCommand::Kind::Read: {
            if (stack.size() >= kMaxReadDepth)
                return stop(source, index, QStringLiteral(":r files nest deeper than %1.").arg(kMaxReadDepth));
            Position included;
            QString error;
            if (!readScriptFile(command.file, m_settings.inputCodePage, &included.lines, &error))
                return stop(source, index, error);
            stack.push_back(std::move(included));
            break;
        }
        case ScriptCommand::Kind::OnError:
            m_settings.exitOnError = command.exitOnError;
            break;
        case ScriptCommand::Kind::Exit:
            if (command.runBatch && !command.query.isEmpty()) {
                tsql::BatchOutput output;
                runBatch(batch + command.query + u'\n', 1, &output);
                m_exitCode = exitValue(output);
            } else if (command.runBatch) {
                runBatch(batch, 1);
            }
            return false;
        case ScriptCommand::Kind::Quit:
            return false;
        case ScriptCommand::Kind::Invalid:
            return stop(source, index, command.error);
        }
    }
    return runBatch(batch, 1);
}

bool ScriptRunner::runBatch(const QString &batch, int repeat, tsql::BatchOutput *last)
{
    if (batch.trimmed().isEmpty())
        return true;
    for (int run = 0; run < repeat; ++run) {
        const tsql::BatchOutput output = dataaccess::runBatch(m_connection, batch, m_settings.queryTimeout);
        printBatchOutput(output, m_out, m_settings.print);
        m_flush();
        if (last)
            *last = output;
        if (m_settings.exitOnError && output.hasError()) {
            m_exitCode = 1;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::stop(const ScriptLines &source, qsizetype line, const QString &error)
{
    m_err << "navsql: " << source.name << ", line " << line + 1 << ": " << error << '\n';
    m_err.flush();
    m_exitCode = 1;
    return false;
}

} // namespace navsql
