// --help of the windowed programs.
#include "foundation/program_help.h"

#include "foundation/app_context.h"
#include "platform/site_folder.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace navirko {

bool HelpAsked(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-?") == 0)
            return true;
    return false;
}

int PrintHelp(int argc, char **argv, const char *program, const char *about)
{
    QCoreApplication app(argc, argv);
    UseSiteFolderOption();
    QTextStream(stdout) << "usage: " << program << " [--dir SITE]\n\n"
                        << QString::fromUtf8(about) << "\n\n"
                        << SiteFolderHelp(ProgramFolder());
    return 0;
}

} // namespace navirko
