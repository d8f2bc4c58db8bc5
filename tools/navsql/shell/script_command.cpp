// Recognising and reading sqlcmd command lines.
#include "navsql/shell/script_command.h"

#include "dataaccess/go_splitter.h"
#include "navsql/shell/script_variables.h"

#include <QRegularExpression>

namespace navsql {

namespace {

ScriptCommand invalid(const QString &error)
{
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Invalid;
    command.error = error;
    return command;
}

// A value in double quotes ("" inside for one quote), or one word.
bool readValue(const QString &text, QString *value)
{
    if (!text.startsWith(u'"')) {
        *value = text;
        return !text.contains(QRegularExpression(QStringLiteral("\\s")));
    }
    value->clear();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'"') {
            value->append(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            value->append(u'"');
            ++i;
        } else {
            return i + 1 == text.size();
        }
    }
    return false;
}

ScriptCommand setVar(const QString &arguments)
{
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::SetVar;
    const qsizetype space = arguments.indexOf(QRegularExpression(QStringLiteral("\\s")));
    command.name = space < 0 ? arguments : arguments.left(space);
    const QString rest = space < 0 ? QString() : arguments.mid(space).trimmed();
    if (!ScriptVariables::isValidName(command.name))
        return invalid(QStringLiteral(":setvar needs a variable name (no blanks, quotes, '=', '$' or parentheses)."));
    command.hasValue = !rest.isEmpty();
    if (command.hasValue && !readValue(rest, &command.value))
        return invalid(QStringLiteral(":setvar %1: a value with blanks goes in double quotes.").arg(command.name));
    return command;
}

ScriptCommand read(const QString &arguments)
{
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Read;
    if (arguments.isEmpty() || !readValue(arguments, &command.file) || command.file.isEmpty())
        return invalid(QStringLiteral(":r needs a file name (in double quotes when it holds blanks)."));
    return command;
}

ScriptCommand onError(const QString &arguments)
{
    static const QRegularExpression re(QStringLiteral("^error\\s+(exit|ignore)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(arguments);
    if (!match.hasMatch())
        return invalid(QStringLiteral(":on error needs exit or ignore."));
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::OnError;
    command.exitOnError = match.captured(1).compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0;
    return command;
}

// [:]EXIT, [:]EXIT(), [:]EXIT(query), [:]QUIT; false when the line is none of them.
bool exitOrQuit(const QString &line, ScriptCommand *command)
{
    static const QRegularExpression exitRe(QStringLiteral("^:?exit\\s*(?:\\((.*)\\))?$"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression quitRe(QStringLiteral("^:?quit$"), QRegularExpression::CaseInsensitiveOption);
    if (quitRe.match(line).hasMatch()) {
        command->kind = ScriptCommand::Kind::Quit;
        return true;
    }
    const auto match = exitRe.match(line);
    if (!match.hasMatch())
        return false;
    command->kind = ScriptCommand::Kind::Exit;
    command->runBatch = match.hasCaptured(1);
    command->query = match.captured(1).trimmed();
    return true;
}

} // namespace

ScriptCommand parseScriptCommand(const QString &line)
{
    ScriptCommand command;
    if (const int count = dataaccess::goSeparatorCount(line); count > 0) {
        command.kind = ScriptCommand::Kind::Go;
        command.count = count;
        return command;
    }
    const QString text = line.trimmed();
    if (exitOrQuit(text, &command))
        return command;
    static const QRegularExpression commandRe(QStringLiteral("^:([A-Za-z]+)(?:\\s+(.*))?$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const auto match = commandRe.match(text);
    if (!match.hasMatch())
        return command;
    const QString name = match.captured(1).toLower();
    const QString arguments = match.captured(2).trimmed();
    if (name == u"setvar")
        return setVar(arguments);
    if (name == u"r")
        return read(arguments);
    if (name == u"on")
        return onError(arguments);
    return invalid(QStringLiteral("the sqlcmd command ':%1' is not supported.").arg(match.captured(1)));
}

} // namespace navsql
