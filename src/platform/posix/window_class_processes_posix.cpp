// Window classes announced as files <class>.<pid> in the runtime folder; the
// file holds the process start time (Linux /proc) so a reused id is not taken
// for the announcing program.
#include "platform/window_class_processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace navirko {
namespace {

// Class names become file names: all but letters, digits and "-._~" is escaped.
QString FileStem(const QString &windowClass)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(windowClass));
}

// Field 3 (state) and field 22 (start time) of /proc/<pid>/stat; empty when
// there is no /proc.
struct ProcStat {
    char state = '?';
    QByteArray startTime;
};

std::optional<ProcStat> ReadProcStat(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    const int close = text.lastIndexOf(')');  // the command name may hold blanks
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    return ProcStat{fields[0].isEmpty() ? '?' : fields[0][0], fields[19]};
}

bool IsRunning(qint64 pid)
{
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return false;
    const auto stat = ReadProcStat(pid);
    return !stat || stat->state != 'Z';  // an ended child not yet reaped counts as gone
}

QByteArray StartTimeOf(qint64 pid)
{
    const auto stat = ReadProcStat(pid);
    return stat ? stat->startTime : QByteArray();
}

bool WaitUntilGone(qint64 pid, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (!IsRunning(pid))
            return true;
        QThread::msleep(20);
    }
    return !IsRunning(pid);
}

QString AnnouncementPath(const QString &windowClass, qint64 pid)
{
    return AnnouncementFolder() + QLatin1Char('/') + FileStem(windowClass) + QLatin1Char('.') +
           QString::number(pid);
}

} // namespace

QString AnnouncementFolder()
{
    // Never a folder shared by all of the user's sessions (Qt's fallback in
    // the temporary folder): a lookup there would end other sessions' programs.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/navirko");
}

bool SessionProgramsFindable(QString *errorText)
{
    if (!AnnouncementFolder().isEmpty())
        return true;
    if (errorText)
        *errorText = QStringLiteral("Oturumun çalışma klasörü (XDG_RUNTIME_DIR) tanımlı değil: "
                                    "bu oturumda çalışan modüller bulunamıyor.");
    return false;
}

WindowClassAnnouncement::WindowClassAnnouncement(const QString &windowClass) : m_windowClass(windowClass)
{
    const qint64 pid = QCoreApplication::applicationPid();
    if (!SessionProgramsFindable(&m_error))
        return;
    if (!QDir().mkpath(AnnouncementFolder())) {
        m_error = QStringLiteral("cannot create %1").arg(AnnouncementFolder());
        return;
    }
    QSaveFile file(AnnouncementPath(windowClass, pid));
    if (!file.open(QIODevice::WriteOnly) || file.write(StartTimeOf(pid) + '\n') < 0 || !file.commit()) {
        m_error = file.errorString();
        return;
    }
    m_active = true;
}

WindowClassAnnouncement::~WindowClassAnnouncement()
{
    if (m_active)
        QFile::remove(AnnouncementPath(m_windowClass, QCoreApplication::applicationPid()));
}

QList<qint64> ProcessesWithWindowClass(const QString &windowClass)
{
    if (!SessionProgramsFindable(nullptr))
        return {};
    const QString stem = FileStem(windowClass) + QLatin1Char('.');
    QFileInfoList entries = QDir(AnnouncementFolder()).entryInfoList({stem + QLatin1Char('*')}, QDir::Files);
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QList<qint64> pids;
    for (const QFileInfo &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.fileName().mid(stem.size()).toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile file(entry.filePath());
        const QByteArray announced = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        const QByteArray current = StartTimeOf(pid);
        if (IsRunning(pid) && (announced.isEmpty() || current.isEmpty() || announced == current))
            pids << pid;
        else
            QFile::remove(entry.filePath());  // stale: its process has ended
    }
    return pids;
}

bool EndProcess(qint64 pid)
{
    if (!IsRunning(pid))
        return false;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (WaitUntilGone(pid, 3000))
        return true;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    return WaitUntilGone(pid, 3000);
}

} // namespace navirko
