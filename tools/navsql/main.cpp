// navsql: a command-line T-SQL shell in the manner of sqlcmd.
#include "navsql/shell/shell.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    navsql::ShellOptions options;
    QString error;
    if (!navsql::parseShellOptions(app.arguments().mid(1), &options, &error)) {
        err << "navsql: " << error << "\n\n" << navsql::shellUsage();
        return 1;
    }
    if (options.help) {
        out << navsql::shellUsage();
        return 0;
    }
    return navsql::runShell(options, QCoreApplication::applicationDirPath(), out, err);
}
