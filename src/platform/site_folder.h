#pragma once
// The site: the folder of Navirko.ini, TEMP, the module program files and the
// embedded data folder "data". Every program finds it the same way.
#include <QString>
#include <QStringList>

namespace navirko {

// Folders the rule looks at besides the options.
struct SitePlaces {
    QString programFolder; // the running program's folder
    QString helperFolder;  // private programs (unrar) of an installed suite; exists only there
    QString systemSite;    // the site of an installed suite
};

// The site: dirOption when given, else environment (NAVIRKO_SITE) when set,
// else the program folder when it holds Navirko.ini and is writable, else
// the system site when the helper folder exists (an installed suite), else
// the program folder. Relative folders are taken from the current folder.
QString SiteFolder(const QString &dirOption, const QString &environment, const SitePlaces &places);

// The places of the running program.
SitePlaces ThisProgramPlaces();

// Takes "--dir DIR" out of arguments and applies the rule with NAVIRKO_SITE
// and this program's places. *dirGiven tells whether --dir was there.
QString TakeSiteFolder(QStringList &arguments, bool *dirGiven);

// Lines for --help: how the site is chosen and which one this run uses.
QString SiteFolderHelp(const QString &site);

} // namespace navirko
