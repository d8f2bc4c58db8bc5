#pragma once
// Logging the user off, behind a seam that tests replace to observe it.
#include <QString>
#include <QStringList>

namespace navirko {

class SessionControl {
public:
    virtual ~SessionControl() = default;

    // Asks the system to end the user's session (no force). False with
    // errorText set when the request could not be made.
    virtual bool RequestLogOff(QString *errorText) = 0;
};

// The session control in use: the real one unless a test installed another.
SessionControl &TheSessionControl();

// Installs replacement (not owned); nullptr restores the real one.
void SetSessionControl(SessionControl *replacement);

// Elsewhere than Windows, the command the real control runs: loginctl
// terminate-session with $XDG_SESSION_ID; empty when no session id is known.
QStringList LogOffCommand();

} // namespace navirko
