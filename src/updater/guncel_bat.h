#pragma once
// The updater's self-replacement: a script that moves the new program file
// from TEMP over the running one at the next logon.
#include <QByteArray>
#include <QString>

namespace navirko::updater {

// "Guncel.bat" for target folder folder and module name module: five lines,
// CRLF, Windows-1254.
QByteArray GuncelBatText(const QString &folder, const QString &module);

// The POSIX counterpart "Guncel.sh": the same move of folder/TEMP/module
// onto folder/module.
QByteArray GuncelShText(const QString &folder, const QString &module);

// Writes Guncel.bat (and Guncel.sh outside Windows) into folder and returns
// the path of the script the run-once entry runs. Throws std::runtime_error
// naming the file when it cannot be written.
QString GuncelBatYaz(const QString &folder, const QString &module);

} // namespace navirko::updater
