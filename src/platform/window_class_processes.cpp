// Ending a program by its main-window class, on top of the system's lookup.
#include "platform/window_class_processes.h"

namespace navirko {

bool EndProgramByWindowClass(const QString &windowClass)
{
    const QList<qint64> pids = ProcessesWithWindowClass(windowClass);
    return !pids.isEmpty() && EndProcess(pids.first());
}

} // namespace navirko
