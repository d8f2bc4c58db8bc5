// The archive tool as a redirected, waited-for process and its success line.
#include "updater/unrar_run.h"

#include "platform/redirected_run.h"

#include <stdexcept>

namespace navirko::updater {

bool CreateDOSProcessRedirected(const QString &program, const QStringList &arguments, const QString &outputFile,
                                const QString &errorText)
{
    QString failure;
    if (!RunRedirected(program, arguments, outputFile, &failure))
        throw std::runtime_error(
            (QStringLiteral("CreateDOSProcessRedirected: ") + failure + QLatin1Char(' ') + errorText).toStdString());
    return true;
}

bool UnrarBasarili(const QStringList &outputLines)
{
    return !outputLines.isEmpty() && outputLines.last().contains(QStringLiteral("Tamam"));
}

} // namespace navirko::updater
