// Parsing of navsql's arguments and its usage text.
#include "navsql/shell/shell_options.h"

namespace navsql {

bool parseShellOptions(const QStringList &arguments, ShellOptions *options, QString *error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments[i];
        if (arg == u"-h" || arg == u"--help" || arg == u"-?") {
            options->help = true;
            return true;
        }
        if (arg == u"-b") {
            options->exitOnError = true;
            continue;
        }
        const bool takesValue = arg == u"-S" || arg == u"-U" || arg == u"-P" || arg == u"-d"
                                || arg == u"-i" || arg == u"-Q" || arg == u"--sa-password"
                                || arg == u"--server-version";
        if (!takesValue) {
            *error = QStringLiteral("Unknown option '%1'.").arg(arg);
            return false;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("Option '%1' needs a value.").arg(arg);
            return false;
        }
        const QString value = arguments[++i];
        if (arg == u"-S")
            options->server = value;
        else if (arg == u"-U")
            options->user = value;
        else if (arg == u"-P")
            options->password = value;
        else if (arg == u"-d")
            options->database = value;
        else if (arg == u"-i")
            options->inputFile = value;
        else if (arg == u"-Q")
            options->query = value;
        else if (arg == u"--sa-password")
            options->saPassword = value;
        else {
            bool ok = false;
            options->serverVersion = value.toInt(&ok);
            if (!ok) {
                *error = QStringLiteral("--server-version needs a number.");
                return false;
            }
        }
    }
    if (options->server.isEmpty()) {
        *error = QStringLiteral("-S SERVER is required.");
        return false;
    }
    if (options->inputFile.isEmpty() == options->query.isEmpty()) {
        *error = QStringLiteral("Give either -i FILE or -Q \"text\".");
        return false;
    }
    return true;
}

QString shellUsage()
{
    return QStringLiteral(
        "usage: navsql -S SERVER [-U user] [-P password] [-d database] (-i FILE | -Q \"text\") [-b]\n"
        "              [--sa-password P] [--server-version N]\n"
        "\n"
        "Runs T-SQL on SQL Server (through ODBC) or on the embedded engine.\n"
        "  -S SERVER   embedded, embedded:DIR (relative to the program's folder) or a SQL Server name\n"
        "  -U, -P      login and password (default login sa)\n"
        "  -d          database to start in (default master)\n"
        "  -i FILE     script file (UTF-8); -Q text: one script given on the command line\n"
        "  -b          stop and exit with 1 after the first batch that raised an error\n"
        "  --sa-password, --server-version  sa's password and the SQL Server major version\n"
        "              of an embedded data folder that this run creates\n"
        "\n"
        "The script is split on lines holding GO [count] (not inside strings or comments).\n"
        "Output, with no padding and no blank lines:\n"
        "  a result set: its column names, then each row, tab-separated (NULL as NULL),\n"
        "    then \"(N rows affected)\" (\"(1 row affected)\") unless SET NOCOUNT is ON;\n"
        "  a data change: \"(N rows affected)\" unless SET NOCOUNT is ON;\n"
        "  an error: \"Msg N, Level L, State S, Line X\" (with \", Procedure P\" before Line\n"
        "    when raised in a module), the message text on the next line;\n"
        "  PRINT and other informational messages: their text.\n"
        "Dates print as yyyy-MM-dd hh:mm:ss.zzz, binary values as 0x and hex digits.\n"
        "Exit status: 0, or 1 when the connection fails or -b stopped the run.\n");
}

} // namespace navsql
