// navsql: a command-line T-SQL shell in the manner of sqlcmd.
#include "navsql/serve/serve_command.h"
#include "navsql/shell/shell.h"
#include "platform/site_folder.h"
#include "platform/site_sharing.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments().mid(1);
    bool dirGiven = false;
    const QString site = navirko::TakeSiteFolder(arguments, &dirGiven);
    navirko::ShareNewFilesWithSiteGroup(site);
    if (navsql::isServeCommand(arguments))
        return navsql::runServe(arguments, site, out, err);
    navsql::ShellOptions options;
    QString error;
    if (!navsql::parseShellOptions(arguments, &options, &error)) {
        err << "navsql: " << error << "\n\n" << navsql::shellUsage();
        return 2;
    }
    if (options.help) {
        out << navsql::shellUsage() << '\n' << navsql::serveUsage() << '\n' << navirko::SiteFolderHelp(site);
        return 0;
    }
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)) {
        err << "navsql: cannot write to standard output: " << standardOutput.errorString() << '\n';
        return 1;
    }
    return navsql::runShell(options, site, standardOutput, err);
}
