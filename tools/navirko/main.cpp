// navirko: the administrator's command line; dispatches to one subcommand.
#include "subcommands.h"

#include "foundation/app_context.h"
#include "platform/site_folder.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

struct Subcommand {
    const char *name;
    int (*run)(const QStringList &arguments);
    const char *usage;
};

const Subcommand kSubcommands[] = {
    {"install", RunInstall, InstallUsage},
    {"update", RunUpdate, UpdateUsage},
    {"company", RunCompany, CompanyUsage},
    {"import-models", RunImportModels, ImportModelsUsage},
    {"chart", RunChart, ChartUsage},
    {"modules", RunModules, ModulesUsage},
};

void PrintUsage(std::FILE *to)
{
    std::fputs("usage:\n", to);
    for (const Subcommand &s : kSubcommands)
        std::fprintf(to, "  navirko %s\n", s.usage);
}

int Help()
{
    PrintUsage(stdout);
    std::fputs("\nThe installer's, the company program's and the updater's jobs without windows.\n"
               "A password given as - is read from the first line of standard input.\n\n",
               stdout);
    navirko::UseSiteFolderOption();
    std::fputs(navirko::SiteFolderHelp(navirko::ProgramFolder()).toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QStringLiteral("--help")))
        return Help();
    if (arguments.isEmpty()) {
        PrintUsage(stderr);
        return 2;
    }
    const QString name = arguments.takeFirst();
    // Every subcommand works on the site given as its first "--dir SITE".
    navirko::SetCommandLineArguments(arguments);
    navirko::UseSiteFolderOption();
    arguments = QStringList{QStringLiteral("--dir"), navirko::ProgramFolder()} + navirko::CommandLineArguments();
    for (const Subcommand &s : kSubcommands)
        if (name == QLatin1String(s.name))
            return s.run(arguments);
    PrintUsage(stderr);
    return 2;
}
