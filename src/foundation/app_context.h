#pragma once
// Application context: the program folder (where Navirko.ini, TEMP and unrar
// live) and the command-line arguments. Tests set both.
#include <QString>
#include <QStringList>

namespace navirko {

// Absolute path of the program folder, without a trailing separator.
// Default: the folder of the running executable.
QString ProgramFolder();

// Replaces the program folder; an empty folder restores the default.
void SetProgramFolder(const QString &folder);

// ProgramFolder() + "/" + fileName.
QString ProgramFilePath(const QString &fileName);

// The arguments after the program name. Default: those the process got.
QStringList CommandLineArguments();

// Replaces the arguments (without the program name).
void SetCommandLineArguments(const QStringList &arguments);

// Restores both defaults.
void ResetAppContext();

} // namespace navirko
