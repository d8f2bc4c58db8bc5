// Application context: program folder and command-line arguments, with the
// values tests put in place of the process's own.
#include "foundation/app_context.h"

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
    return QCoreApplication::applicationDirPath();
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

void ResetAppContext()
{
    TheContext() = Context{};
}

} // namespace navirko
