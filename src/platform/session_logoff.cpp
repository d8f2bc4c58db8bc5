// The replacement slot of the session control.
#include "platform/session_logoff.h"

namespace navirko {

SessionControl &RealSessionControl();  // in the system's own file

namespace {

SessionControl *&Installed()
{
    static SessionControl *installed = nullptr;
    return installed;
}

} // namespace

SessionControl &TheSessionControl()
{
    return Installed() ? *Installed() : RealSessionControl();
}

void SetSessionControl(SessionControl *replacement)
{
    Installed() = replacement;
}

} // namespace navirko
