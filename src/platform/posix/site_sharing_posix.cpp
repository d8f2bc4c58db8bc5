// Group-shared site: the umask loses its group bits in a set-group-ID folder.
#include "platform/site_sharing.h"

#include <QFile>

#include <sys/stat.h>

namespace navirko {

void ShareNewFilesWithSiteGroup(const QString &site)
{
    struct stat info {};
    if (::stat(QFile::encodeName(site).constData(), &info) != 0 || !(info.st_mode & S_ISGID))
        return; // a missing or private site: the user's umask stays
    const mode_t mask = ::umask(0);
    ::umask(mask & ~mode_t(S_IRWXG));
}

} // namespace navirko
