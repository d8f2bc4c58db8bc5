#pragma once
// Folders and files only their owner may read or write, whatever the umask;
// in a set-group-ID folder (a site shared with its group) their group too.
#include <QString>

namespace navirko {

// Creates the folder (parents as usual) with access for its owner only. An
// existing folder is left as it is. False with errorText set on failure.
bool CreatePrivateFolder(const QString &path, QString *errorText);

// Creates an empty file readable and writable by its owner only unless it
// exists already. False with errorText set on failure.
bool CreatePrivateFile(const QString &path, QString *errorText);

} // namespace navirko
