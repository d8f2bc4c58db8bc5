#pragma once
// The archive tool the updater carries as the resource ":/UNRAR_EXE".
#include <QString>

namespace navirko::updater {

// Writes the carried tool into the program folder as "unrar" + suffix unless
// a file of that name is there (never overwritten). Throws
// std::runtime_error naming the file when it cannot be written.
void UnrarYaz(const QString &executableSuffix);

} // namespace navirko::updater
