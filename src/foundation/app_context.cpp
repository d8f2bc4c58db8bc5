// Application context: program folder and command-line arguments, with the
// values tests put in place of the process's own.
#include "foundation/app_context.h"

#include "platform/site_folder.h"
#include "platform/site_sharing.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace navirko {
namespace {

struct Context {
    QString folder;
    std::optional<QStringList> arguments;
};

Context &TheContext()
{
    static Context context;
    return context;
}

} // namespace

QString ProgramFolder()
{
    const QString &folder = TheContext().folder;
    if (!folder.isEmpty())
        return folder;
    return SiteFolder(QString(), qEnvironmentVariable("NAVIRKO_SITE"), ThisProgramPlaces());
}

void SetProgramFolder(const QString &folder)
{
    TheContext().folder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString ProgramFilePath(const QString &fileName)
{
    return ProgramFolder() + QLatin1Char('/') + fileName;
}

QStringList CommandLineArguments()
{
    if (TheContext().arguments)
        return *TheContext().arguments;
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return arguments;
}

void SetCommandLineArguments(const QStringList &arguments)
{
    TheContext().arguments = arguments;
}

void UseSiteFolderOption()
{
    QStringList arguments = CommandLineArguments();
    bool dirGiven = false;
    const QString site = TakeSiteFolder(arguments, &dirGiven);
    SetCommandLineArguments(arguments);
    if (dirGiven) {
        SetProgramFolder(site);
        qputenv("NAVIRKO_SITE", site.toLocal8Bit());
    }
    ShareNewFilesWithSiteGroup(ProgramFolder());
}

void ResetAppContext()
{
    TheContext() = Context{};
}

} // namespace navirko
