#pragma once
// What the workstation installation needs from the operating system; tests
// replace it to observe closed programs, the run-once entry and the log-off.
#include <QString>
#include <QStringList>

namespace navirko::updater {

class TerminalSystem {
public:
    virtual ~TerminalSystem() = default;

    // Ends the process of this login session whose main window has class
    // windowClass, if any. Throws std::runtime_error, ending nothing, when
    // this session's programs cannot be looked up.
    virtual void ProgramKapat(const QString &windowClass) = 0;

    // Starts program with arguments without waiting.
    virtual void startProgram(const QString &program, const QStringList &arguments) = 0;

    // Runs script once at the user's next logon, under the entry name.
    virtual void registerRunOnce(const QString &name, const QString &script) = 0;

    // Asks the session to log the user off (no force).
    virtual void logOff() = 0;

    // The system's temporary folder, without a trailing separator.
    virtual QString tempFolder() = 0;

    // ".exe" on Windows, empty elsewhere.
    virtual QString executableSuffix() = 0;
};

} // namespace navirko::updater
