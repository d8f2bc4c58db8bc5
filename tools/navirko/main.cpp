// navirko: the administrator's command line; dispatches to one subcommand.
#include "subcommands.h"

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
    {"modules", RunModules, "modules --dir SITE [--update-server URL] check | install [--yes] | web [--yes|--no] | store MODULE VERSION ARCHIVE"},
};

int Usage()
{
    std::fputs("usage:\n", stderr);
    for (const Subcommand &s : kSubcommands)
        std::fprintf(stderr, "  navirko %s\n", s.usage);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return Usage();
    const QString name = arguments.takeFirst();
    for (const Subcommand &s : kSubcommands)
        if (name == QLatin1String(s.name))
            return s.run(arguments);
    return Usage();
}
