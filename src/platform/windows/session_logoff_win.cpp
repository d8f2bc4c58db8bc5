// Log-off on Windows: ExitWindowsEx without the force flag.
#include "platform/session_logoff.h"

#include <windows.h>

namespace navirko {
namespace {

class WindowsSessionControl : public SessionControl {
public:
    bool RequestLogOff(QString *errorText) override
    {
        if (ExitWindowsEx(EWX_LOGOFF, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED))
            return true;
        if (errorText)
            *errorText = QStringLiteral("ExitWindowsEx failed (%1)").arg(GetLastError());
        return false;
    }
};

} // namespace

QStringList LogOffCommand()
{
    return {};
}

SessionControl &RealSessionControl()
{
    static WindowsSessionControl real;
    return real;
}

} // namespace navirko
