#pragma once
// Small facts of the operating system: program file suffix, temporary
// folder, file times.
#include <QDateTime>
#include <QString>

namespace navirko {

// ".exe" on Windows, empty elsewhere.
QString ExecutableSuffix();

// The system's temporary folder, without a trailing separator.
QString SystemTempFolder();

// The file's last-write time; invalid when the file does not exist.
QDateTime FileLastWriteTime(const QString &path);

} // namespace navirko
