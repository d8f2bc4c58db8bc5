// The site folder rule and this program's places in it.
#include "platform/site_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace navirko {
namespace {

QString Absolute(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

QString SiteFolder(const QString &dirOption, const QString &environment, const SitePlaces &places)
{
    if (!dirOption.isEmpty())
        return Absolute(dirOption);
    if (!environment.isEmpty())
        return Absolute(environment);
    const QFileInfo settings(QDir(places.programFolder).filePath(QStringLiteral("Navirko.ini")));
    if (settings.isFile() && settings.isWritable() && QFileInfo(places.programFolder).isWritable())
        return Absolute(places.programFolder);
    if (QFileInfo(places.helperFolder).isDir())
        return Absolute(places.systemSite);
    return Absolute(places.programFolder);
}

SitePlaces ThisProgramPlaces()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Installed programs live in PREFIX/bin, their helpers in PREFIX/NAVIRKO_HELPER_DIR.
    return {programFolder, Absolute(programFolder + QStringLiteral("/../" NAVIRKO_HELPER_DIR)),
            QStringLiteral(NAVIRKO_SYSTEM_SITE)};
}

QString TakeSiteFolder(QStringList &arguments, bool *dirGiven)
{
    QString dir;
    const qsizetype at = arguments.indexOf(QStringLiteral("--dir"));
    *dirGiven = at >= 0 && at + 1 < arguments.size();
    if (*dirGiven) {
        dir = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    return SiteFolder(dir, qEnvironmentVariable("NAVIRKO_SITE"), ThisProgramPlaces());
}

QString SiteFolderHelp(const QString &site)
{
    return QStringLiteral(
               "Site folder: Navirko.ini, TEMP, the module program files and the embedded data\n"
               "(server name \"embedded\": its folder \"data\"). It is --dir SITE when given, else the\n"
               "NAVIRKO_SITE environment variable, else the program's own folder when it holds a\n"
               "writable Navirko.ini, else " NAVIRKO_SYSTEM_SITE " for the installed suite (the\n"
               "program's own folder when it is not installed).\n"
               "This run's site folder: %1\n")
        .arg(QDir::toNativeSeparators(site));
}

} // namespace navirko
