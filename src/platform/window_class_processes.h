#pragma once
// Our programs' processes found by the class name of their main window, and
// ended. On Windows the class is a real top-level window class; elsewhere each
// program announces its class and process id in the user's runtime folder
// ($XDG_RUNTIME_DIR/navirko/<class>.<pid>), so only the current login
// session's programs are seen.
#include <QList>
#include <QString>

namespace navirko {

// Announces the running process under windowClass while the object lives.
// Windows: a hidden top-level window of that class. Elsewhere: the file
// <AnnouncementFolder()>/<class>.<pid>, removed again by the destructor.
class WindowClassAnnouncement {
public:
    explicit WindowClassAnnouncement(const QString &windowClass);
    ~WindowClassAnnouncement();
    WindowClassAnnouncement(const WindowClassAnnouncement &) = delete;
    WindowClassAnnouncement &operator=(const WindowClassAnnouncement &) = delete;

    // False when the announcement could not be made (ErrorText says why).
    bool IsActive() const { return m_active; }
    QString ErrorText() const { return m_error; }

private:
    QString m_windowClass;
    bool m_active = false;
    QString m_error;
    void *m_handle = nullptr;  // Windows: the hidden window
};

// Elsewhere than Windows: $XDG_RUNTIME_DIR/navirko, the current login
// session's own folder; empty when the variable is unset (no session folder:
// nothing is announced or found). Empty on Windows.
QString AnnouncementFolder();

// Whether the programs of this login session can be found: always on Windows;
// elsewhere only with the session's runtime folder. False with the reason in
// errorText otherwise.
bool SessionProgramsFindable(QString *errorText);

// Live processes showing windowClass, the most recent first. Announcements of
// ended processes (or of a reused process id) are ignored and removed.
QList<qint64> ProcessesWithWindowClass(const QString &windowClass);

// Ends the process at once (Windows: exit code 0; elsewhere SIGTERM, then
// SIGKILL if it is still there after a few seconds). True when it is gone.
bool EndProcess(qint64 pid);

// Ends the first process that shows windowClass. True when one was ended;
// false when there was none or it could not be ended. Never reports.
bool EndProgramByWindowClass(const QString &windowClass);

} // namespace navirko
