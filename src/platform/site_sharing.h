#pragma once
// A site its group shares: the package makes the system site a set-group-ID
// folder of the navirko group.
#include <QString>

namespace navirko {

// When site is a set-group-ID folder, files and folders this process makes
// from now on are readable and writable by their group (the umask keeps no
// group bits); else nothing changes. Windows folders share by their
// inherited access lists: nothing to do there.
void ShareNewFilesWithSiteGroup(const QString &site);

} // namespace navirko
