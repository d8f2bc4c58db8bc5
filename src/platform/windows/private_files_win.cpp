// Folders and files under the user's profile are private to the user already.
#include "platform/private_files.h"

#include <QDir>
#include <QFile>

namespace navirko {

bool CreatePrivateFolder(const QString &path, QString *errorText)
{
    if (QDir().mkpath(path))
        return true;
    if (errorText)
        *errorText = QStringLiteral("cannot create folder ") + path;
    return false;
}

bool CreatePrivateFile(const QString &path, QString *errorText)
{
    QFile file(path);
    if (file.exists() || file.open(QIODevice::ReadWrite))
        return true;
    if (errorText)
        *errorText = QStringLiteral("cannot create file ") + path + QStringLiteral(": ") + file.errorString();
    return false;
}

} // namespace navirko
