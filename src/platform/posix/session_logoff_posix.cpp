// Log-off through systemd-logind: loginctl ends the session this process runs in.
#include "platform/session_logoff.h"

#include <QProcess>

namespace navirko {
namespace {

class LoginctlSessionControl : public SessionControl {
public:
    bool RequestLogOff(QString *errorText) override
    {
        const QStringList command = LogOffCommand();
        if (command.isEmpty()) {
            if (errorText)
                *errorText = QStringLiteral("no login session (XDG_SESSION_ID is not set)");
            return false;
        }
        QProcess process;
        process.start(command.first(), command.mid(1));
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            if (errorText)
                *errorText = command.join(QLatin1Char(' ')) + QStringLiteral(": ") + process.errorString() +
                             QLatin1Char(' ') + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
            return false;
        }
        return true;
    }
};

} // namespace

QStringList LogOffCommand()
{
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    if (session.isEmpty())
        return {};
    return {QStringLiteral("loginctl"), QStringLiteral("terminate-session"), session};
}

SessionControl &RealSessionControl()
{
    static LoginctlSessionControl real;
    return real;
}

} // namespace navirko
