// navirko install: creates the registry database, the suite's login and the
// module tables on a server and saves the site's Navirko.ini.
#include "console_prompter.h"
#include "subcommands.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "installer/install_site.h"

#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <map>

int RunInstall(const QStringList &arguments)
{
    std::map<QString, QString> options;
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2)
        options[arguments[i]] = arguments[i + 1];
    const bool complete = arguments.size() % 2 == 0 && options.size() == 4 && options.count(QStringLiteral("--dir"))
                          && options.count(QStringLiteral("--server")) && options.count(QStringLiteral("--user"))
                          && options.count(QStringLiteral("--password"));
    if (!complete) {
        std::fprintf(stderr,
                     "usage: navirko %s\n"
                     "  --password - reads the password from the first line of standard input\n",
                     InstallUsage);
        return 2;
    }

    QString password = options[QStringLiteral("--password")];
    if (password == QLatin1String("-"))
        password = QTextStream(stdin).readLine();

    navirko::ConsolePrompter prompter;
    try {
        navirko::SelectEdition(10);
        const QString site = QDir(options[QStringLiteral("--dir")]).absolutePath();
        if (!QDir().mkpath(site))
            throw std::runtime_error("cannot create folder " + site.toStdString());
        navirko::SetProgramFolder(site);
        navirko::InstallSite({options[QStringLiteral("--server")], options[QStringLiteral("--user")], password},
                             prompter);
    } catch (const std::exception &e) {
        prompter.error(QString::fromStdString(e.what()));
        return 1;
    }
    return 0;
}
