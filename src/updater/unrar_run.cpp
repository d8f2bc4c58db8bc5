// The archive tool as a redirected, waited-for process and its success line.
#include "updater/unrar_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace navirko::updater {
namespace {

[[noreturn]] void Fail(const QString &text, const QString &errorText)
{
    throw std::runtime_error(
        (QStringLiteral("CreateDOSProcessRedirected: ") + text + QLatin1Char(' ') + errorText).toStdString());
}

} // namespace

bool CreateDOSProcessRedirected(const QString &program, const QStringList &arguments, const QString &outputFile,
                                const QString &errorText)
{
    {
        QFile output(outputFile);
        if (!output.open(QIODevice::ReadWrite | QIODevice::Truncate))
            Fail(QStringLiteral("Creating the output file failed: %1 (%2).").arg(outputFile, output.errorString()),
                 errorText);
    }
    QProcess process;
    process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setWorkingDirectory(QDir::currentPath());
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        Fail(QStringLiteral("Function failure (%1: %2).").arg(program, process.errorString()), errorText);
    process.waitForFinished(-1);
    return true;
}

bool UnrarBasarili(const QStringList &outputLines)
{
    return !outputLines.isEmpty() && outputLines.last().contains(QStringLiteral("Tamam"));
}

} // namespace navirko::updater
