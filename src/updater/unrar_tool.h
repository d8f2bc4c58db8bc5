#pragma once
// The archive tool the updater runs, and the copy it carries as the resource
// ":/UNRAR_EXE".
#include <QString>

namespace navirko::updater {

// The installed suite's own tool (in its helper folder) when there, else
// "unrar" + suffix in the program folder.
QString UnrarPath(const QString &executableSuffix);

// Writes the carried tool to UnrarPath() unless a file is there (never
// overwritten). Throws std::runtime_error naming the file when it cannot be
// written.
void UnrarYaz(const QString &executableSuffix);

} // namespace navirko::updater
