#pragma once
// Last-write time of a file as display text.
#include <QString>

namespace navirko {

// The file's last-write time in local time at two-second resolution (as a
// DOS date-time holds it), in the locale's short date, a blank and its long
// time; the time is left out at midnight. Empty for a missing file or a time
// outside 1980..2107. Never throws.
QString FileDateText(const QString &path);

} // namespace navirko
