// Where the archive tool is, and writing out the carried one.
#include "updater/unrar_tool.h"

#include "foundation/app_context.h"
#include "platform/site_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace navirko::updater {

QString UnrarPath(const QString &executableSuffix)
{
    const QString name = QStringLiteral("unrar") + executableSuffix;
    const QString installed = QDir(ThisProgramPlaces().helperFolder).filePath(name);
    return QFileInfo::exists(installed) ? installed : ProgramFilePath(name);
}

void UnrarYaz(const QString &executableSuffix)
{
    const QString path = UnrarPath(executableSuffix);
    if (QFileInfo::exists(path))
        return;
    QFile resource(QStringLiteral(":/UNRAR_EXE"));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: the program carries no archive tool").arg(path).toStdString());
    const QByteArray bytes = resource.readAll();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace navirko::updater
