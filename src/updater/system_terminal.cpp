// TerminalSystem on the platform layer.
#include "updater/system_terminal.h"

#include "platform/run_once_entry.h"
#include "platform/session_logoff.h"
#include "platform/system_paths.h"
#include "platform/window_class_processes.h"

#include <QProcess>

#include <stdexcept>

namespace navirko::updater {

void SystemTerminal::ProgramKapat(const QString &windowClass)
{
    QString why;
    if (!SessionProgramsFindable(&why))
        throw std::runtime_error((why + QStringLiteral(" Modüller kapatılamadığı için güncelleme yapılmadı."))
                                     .toStdString());
    EndProgramByWindowClass(windowClass); // no message when there is none
}

void SystemTerminal::startProgram(const QString &program, const QStringList &arguments)
{
    if (!QProcess::startDetached(program, arguments))
        throw std::runtime_error(QStringLiteral("%1 cannot be started").arg(program).toStdString());
}

void SystemTerminal::registerRunOnce(const QString &name, const QString &script)
{
    QString error;
    if (!WriteRunOnceEntry(name, script, &error))
        throw std::runtime_error(error.toStdString());
}

void SystemTerminal::logOff()
{
    QString error;
    if (!TheSessionControl().RequestLogOff(&error))
        throw std::runtime_error(error.toStdString());
}

QString SystemTerminal::tempFolder()
{
    return SystemTempFolder();
}

QString SystemTerminal::executableSuffix()
{
    return ExecutableSuffix();
}

} // namespace navirko::updater
