// Mapping of embedded server names to data folders.
#include "tsql/driver/data_folder.h"

#include <QDir>

namespace tsql {

namespace {
const QString embeddedPrefix = QStringLiteral("embedded");
}

bool isEmbeddedServerName(const QString &serverName)
{
    const QString name = serverName.trimmed();
    return name.compare(embeddedPrefix, Qt::CaseInsensitive) == 0
           || name.startsWith(embeddedPrefix + u':', Qt::CaseInsensitive);
}

QString embeddedDataFolder(const QString &serverName, const QString &programFolder)
{
    const QString name = serverName.trimmed();
    const QString path = name.size() > embeddedPrefix.size() ? name.mid(embeddedPrefix.size() + 1)
                                                             : QStringLiteral("data");
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(path));
}

} // namespace tsql
