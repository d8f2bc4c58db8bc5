// Program file suffix, temporary folder and file times through Qt.
#include "platform/system_paths.h"

#include <QDir>
#include <QFileInfo>

namespace navirko {

QString ExecutableSuffix()
{
#ifdef Q_OS_WIN
    return QStringLiteral(".exe");
#else
    return QString();
#endif
}

QString SystemTempFolder()
{
    QString folder = QDir::tempPath();
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

QDateTime FileLastWriteTime(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

} // namespace navirko
