// Parsing of navsql's arguments (one table row per option) and its usage text.
#include "navsql/shell/shell_options.h"

#include "navsql/shell/script_encoding.h"
#include "navsql/shell/script_variables.h"

#include <QRegularExpression>

#include <functional>
#include <limits>

namespace navsql {

namespace {

using Apply = std::function<bool(ShellOptions &, const QString &value, QString *error)>;

struct OptionRule {
    QStringList names;
    bool takesValue;
    bool moreValues; // -v: name=value, perhaps in parts, and the next ones of that form
    Apply apply;
};

Apply setFlag(bool ShellOptions::*member)
{
    return [member](ShellOptions &o, const QString &, QString *) {
        o.*member = true;
        return true;
    };
}

Apply setText(QString ShellOptions::*member)
{
    return [member](ShellOptions &o, const QString &value, QString *) {
        o.*member = value;
        return true;
    };
}

Apply setNumber(int ShellOptions::*member, const QString &name, int low, int high)
{
    return [=](ShellOptions &o, const QString &value, QString *error) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok || number < low || number > high) {
            *error = QStringLiteral("%1 needs a number from %2 to %3.").arg(name).arg(low).arg(high);
            return false;
        }
        o.*member = number;
        return true;
    };
}

bool setHeaders(ShellOptions &o, const QString &value, QString *error)
{
    bool ok = false;
    const int rows = value.toInt(&ok);
    if (!ok || rows == 0 || rows < -1) {
        *error = QStringLiteral("-h needs -1 (no headings) or a number of rows from 1 to 2147483647.");
        return false;
    }
    o.headers = rows;
    return true;
}

bool setSeparator(ShellOptions &o, const QString &value, QString *error)
{
    if (value.size() != 1) {
        *error = QStringLiteral("-s needs one character.");
        return false;
    }
    o.separator = value;
    return true;
}

bool addInputFiles(ShellOptions &o, const QString &value, QString *error)
{
    for (const QString &file : value.split(u',')) {
        if (file.isEmpty()) {
            *error = QStringLiteral("-i has an empty file name.");
            return false;
        }
        o.inputFiles << file;
    }
    return true;
}

bool addVariable(ShellOptions &o, const QString &value, QString *error)
{
    const qsizetype equals = value.indexOf(u'=');
    const QString name = value.left(equals).trimmed();
    if (equals < 0 || !ScriptVariables::isValidName(name)) {
        *error = QStringLiteral("-v needs name=value (a name without blanks, quotes, '=', '$' or parentheses).");
        return false;
    }
    o.variables.append({name, value.mid(equals + 1)});
    return true;
}

// "N" (input and output), "N,M" (input, output), "i:N", "o:M", "i:N,o:M", "o:M,i:N".
bool setCodePages(ShellOptions &o, const QString &value, QString *error)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:(\\d+)(?:,(\\d+))?|i:(\\d+)(?:,o:(\\d+))?|o:(\\d+)(?:,i:(\\d+))?)$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(value);
    const auto page = [&](int group) { return match.captured(group).toInt(); };
    bool ok = match.hasMatch();
    if (ok && match.hasCaptured(1)) {
        o.inputCodePage = page(1);
        o.outputCodePage = match.hasCaptured(2) ? page(2) : page(1);
    } else if (ok && match.hasCaptured(3)) {
        o.inputCodePage = page(3);
        if (match.hasCaptured(4))
            o.outputCodePage = page(4);
    } else if (ok) {
        o.outputCodePage = page(5);
        if (match.hasCaptured(6))
            o.inputCodePage = page(6);
    }
    if (!ok || !isSupportedCodePage(o.inputCodePage) || !isSupportedCodePage(o.outputCodePage)) {
        *error = QStringLiteral("-f needs code pages 65001, 1254 or 1252: N, N,M, i:N[,o:M] or o:M[,i:N].");
        return false;
    }
    return true;
}

bool setPassword(ShellOptions &o, const QString &value, QString *)
{
    o.password = value;
    o.passwordGiven = true;
    return true;
}

const std::vector<OptionRule> &optionRules()
{
    static const std::vector<OptionRule> rules = {
        {{"--help", "-?"}, false, false, setFlag(&ShellOptions::help)},
        {{"-S"}, true, false, setText(&ShellOptions::server)},
        {{"-U"}, true, false, setText(&ShellOptions::user)},
        {{"-P"}, true, false, setPassword},
        {{"-d"}, true, false, setText(&ShellOptions::database)},
        {{"-i"}, true, false, addInputFiles},
        {{"-Q"}, true, false, setText(&ShellOptions::query)},
        {{"-b"}, false, false, setFlag(&ShellOptions::exitOnError)},
        {{"-h"}, true, false, setHeaders},
        {{"-W"}, false, false, setFlag(&ShellOptions::trimSpaces)},
        {{"-s"}, true, false, setSeparator},
        {{"-o"}, true, false, setText(&ShellOptions::outputFile)},
        {{"-v"}, true, true, addVariable},
        {{"-I"}, false, false, setFlag(&ShellOptions::quotedIdentifier)},
        {{"-f"}, true, false, setCodePages},
        {{"-l"}, true, false, setNumber(&ShellOptions::loginTimeout, QStringLiteral("-l"), 0, 65534)},
        {{"-t"}, true, false, setNumber(&ShellOptions::queryTimeout, QStringLiteral("-t"), 0, 65534)},
        {{"--sa-password"}, true, false, setText(&ShellOptions::saPassword)},
        {{"--server-version"}, true, false,
         setNumber(&ShellOptions::serverVersion, QStringLiteral("--server-version"), 0,
                   std::numeric_limits<int>::max())},
    };
    return rules;
}

// Where -v's next name=value begins: "name=value", or "name" followed by "=value"
// or by "=" and "value".
bool startsVariable(const QStringList &arguments, qsizetype i)
{
    if (i >= arguments.size() || arguments[i].startsWith(u'-') || arguments[i].startsWith(u'='))
        return false;
    return arguments[i].contains(u'=') || (i + 1 < arguments.size() && arguments[i + 1].startsWith(u'='));
}

// One name=value of -v from arguments[*i] on, the '=' alone or not; *i ends on its last part.
QString takeVariable(const QStringList &arguments, qsizetype *i)
{
    QString text = arguments[*i];
    if (!text.contains(u'=') && *i + 1 < arguments.size() && arguments[*i + 1].startsWith(u'='))
        text += arguments[++*i];
    if (text.indexOf(u'=') == text.size() - 1 && *i + 1 < arguments.size() && !arguments[*i + 1].startsWith(u'-'))
        text += arguments[++*i];
    return text;
}

} // namespace

bool parseShellOptions(const QStringList &arguments, ShellOptions *options, QString *error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments[i];
        const auto &rules = optionRules();
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const OptionRule &r) { return r.names.contains(arg); });
        if (rule == rules.end()) {
            *error = QStringLiteral("Unknown option '%1'.").arg(arg);
            return false;
        }
        if (rule->takesValue && i + 1 >= arguments.size()) {
            *error = QStringLiteral("Option '%1' needs a value.").arg(arg);
            return false;
        }
        QString value;
        if (rule->takesValue)
            ++i;
        if (rule->moreValues)
            value = takeVariable(arguments, &i);
        else if (rule->takesValue)
            value = arguments[i];
        if (!rule->apply(*options, value, error))
            return false;
        while (rule->moreValues && startsVariable(arguments, i + 1)) {
            ++i;
            if (!rule->apply(*options, takeVariable(arguments, &i), error))
                return false;
        }
        if (options->help)
            return true;
    }
    if (options->server.isEmpty()) {
        *error = QStringLiteral("-S SERVER is required.");
        return false;
    }
    if (options->inputFiles.isEmpty() == options->query.isEmpty()) {
        *error = QStringLiteral("Give either -i FILE or -Q \"text\".");
        return false;
    }
    return true;
}

QString shellUsage()
{
    return QStringLiteral(
        "usage: navsql -S SERVER [-U user] [-P password] [-d database] (-i FILE[,FILE...] | -Q \"text\")\n"
        "              [-b] [-h rows] [-W] [-s C] [-o FILE] [-v name=value ...] [-I] [-f codepage]\n"
        "              [-l seconds] [-t seconds] [--sa-password P] [--server-version N] [--dir SITE]\n"
        "\n"
        "Runs T-SQL on SQL Server (through ODBC) or on the embedded engine.\n"
        "  -S SERVER   embedded (the site folder's data), embedded:DIR (relative to the site folder)\n"
        "              or a SQL Server name\n"
        "  -U, -P      login and password (default login sa); without -P the password is taken\n"
        "              from the SQLCMDPASSWORD environment variable (empty when it is not set)\n"
        "  -d          database to start in (default master)\n"
        "  -i FILE     script file; several files (-i repeated or comma-separated) run in order,\n"
        "              each ending its last batch\n"
        "  -Q text     the script given on the command line instead\n"
        "  -b          stop and exit with 1 after the first batch that raised an error\n"
        "  -h rows     print the column names again every that many rows; -1: never print them\n"
        "  -W          remove trailing spaces from every value and column name\n"
        "  -s C        column separator, one character (default tab)\n"
        "  -o FILE     write the output to FILE instead of standard output\n"
        "  -v name=value [name=value ...]  scripting variables, used in the script as $(name)\n"
        "  -I          SET QUOTED_IDENTIFIER ON at connect\n"
        "  -f codepage code page of script files and output: 65001 (UTF-8, default), 1254 or 1252;\n"
        "              N,M or i:N[,o:M] or o:M[,i:N] give input and output apart. A file with a\n"
        "              UTF-8 or UTF-16 byte-order mark is read as such. A script that is not valid\n"
        "              text in its code page is refused, naming the line, before anything runs.\n"
        "  -l seconds  login timeout (0 to 65534) of a SQL Server connection\n"
        "  -t seconds  query timeout (0 to 65534, 0: none): a longer batch is cancelled\n"
        "  --sa-password, --server-version  sa's password and the SQL Server major version\n"
        "              of an embedded data folder that this run creates\n"
        "  --dir SITE  the site folder (see below)\n"
        "  --help, -?  this text\n"
        "\n"
        "Script commands, each on a line of its own (any case, outside strings and comments):\n"
        "  GO [count]            end the batch and run it (count times)\n"
        "  :setvar name [value]  set a scripting variable (value in double quotes when it holds\n"
        "                        blanks); without a value the variable is removed\n"
        "  $(name)               anywhere in a line: the variable's value, else the environment\n"
        "                        variable's; a name set nowhere stops the run with exit status 1\n"
        "  :r FILE               read FILE's lines (and commands) in place of this line\n"
        "  :on error exit|ignore stop at the next batch error with exit status 1, or go on\n"
        "  [:]EXIT               quit at once, the batch not run; EXIT() runs the batch first;\n"
        "                        EXIT(query) runs the batch with the query, and the first column of\n"
        "                        the last row of its last result is the exit status (-100 after an\n"
        "                        error, -101 with no row, -102 when it is not a number)\n"
        "  [:]QUIT               quit at once, the batch not run\n"
        "\n"
        "Output, with no padding and no blank lines:\n"
        "  a result set: its column names, then each row, separated by tabs (-s) (NULL as NULL),\n"
        "    then \"(N rows affected)\" (\"(1 row affected)\") unless SET NOCOUNT is ON;\n"
        "  a data change: \"(N rows affected)\" unless SET NOCOUNT is ON;\n"
        "  an error: \"Msg N, Level L, State S, Line X\" (with \", Procedure P\" before Line\n"
        "    when raised in a module), the message text on the next line;\n"
        "  PRINT and other informational messages: their text.\n"
        "Dates print as yyyy-MM-dd hh:mm:ss.zzz, binary values as 0x and hex digits.\n"
        "Exit status: 0; 1 when a script cannot be read, the connection fails, a variable is not\n"
        "set, or -b or :on error exit stopped the run; 2 for wrong usage; EXIT(query)'s value.\n");
}

} // namespace navsql
