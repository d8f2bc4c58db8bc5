// navsql: a command-line T-SQL shell in the manner of sqlcmd.
#include "navsql/serve/serve_command.h"
#include "navsql/shell/shell.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (navsql::isServeCommand(app.arguments().mid(1)))
        return navsql::runServe(app.arguments().mid(1), out, err);
    navsql::ShellOptions options;
    QString error;
    if (!navsql::parseShellOptions(app.arguments().mid(1), &options, &error)) {
        err << "navsql: " << error << "\n\n" << navsql::shellUsage();
        return 2;
    }
    if (options.help) {
        out << navsql::shellUsage();
        return 0;
    }
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)) {
        err << "navsql: cannot write to standard output: " << standardOutput.errorString() << '\n';
        return 1;
    }
    return navsql::runShell(options, QCoreApplication::applicationDirPath(), standardOutput, err);
}
