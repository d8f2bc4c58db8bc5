#pragma once
// Application context: the program folder (the site: where Navirko.ini, TEMP,
// the module program files and the embedded data live) and the command-line
// arguments. Tests set both.
#include <QString>
#include <QStringList>

namespace navirko {

// Absolute path of the program folder, without a trailing separator.
// Default: the site folder of platform/site_folder.h (the folder of the
// running executable unless the suite is installed or NAVIRKO_SITE is set).
QString ProgramFolder();

// Replaces the program folder; an empty folder restores the default.
void SetProgramFolder(const QString &folder);

// ProgramFolder() + "/" + fileName.
QString ProgramFilePath(const QString &fileName);

// The arguments after the program name. Default: those the process got.
QStringList CommandLineArguments();

// Replaces the arguments (without the program name).
void SetCommandLineArguments(const QStringList &arguments);

// Takes "--dir SITE" out of the command-line arguments and makes that site
// the program folder; the programs this one starts get it through NAVIRKO_SITE.
// In a site its group shares, new files are the group's to write too.
void UseSiteFolderOption();

// Restores both defaults.
void ResetAppContext();

} // namespace navirko
