// Owner-only folders and files: created with mode 0700/0600 (2770/0660 in a
// set-group-ID folder, a site shared with its group) and set again
// afterwards, since the umask may have taken bits off.
#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace navirko {

namespace {

bool fail(const QString &what, const QString &path, QString *errorText)
{
    const int error = errno;
    if (errorText)
        *errorText = what + QLatin1Char(' ') + path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    return false;
}

// Whether the folder shares what it holds with its group (set-group-ID).
bool SharedWithGroup(const QString &folder)
{
    struct stat info {};
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 && (info.st_mode & S_ISGID);
}

} // namespace

bool CreatePrivateFolder(const QString &path, QString *errorText)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return fail(QStringLiteral("cannot create folder"), parent, errorText);
    const QByteArray name = QFile::encodeName(path);
    const mode_t mode = SharedWithGroup(parent) ? 02770 : 0700;
    if (::mkdir(name.constData(), mode) != 0)
        return errno == EEXIST && QFileInfo(path).isDir() ? true
                                                           : fail(QStringLiteral("cannot create folder"), path, errorText);
    if (::chmod(name.constData(), mode) != 0)
        return fail(QStringLiteral("cannot set permissions of"), path, errorText);
    return true;
}

bool CreatePrivateFile(const QString &path, QString *errorText)
{
    const mode_t mode = SharedWithGroup(QFileInfo(path).absolutePath()) ? 0660 : 0600;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return errno == EEXIST || fail(QStringLiteral("cannot create file"), path, errorText);
    const bool changed = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return changed || fail(QStringLiteral("cannot set permissions of"), path, errorText);
}

} // namespace navirko
