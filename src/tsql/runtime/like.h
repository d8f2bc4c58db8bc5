// T-SQL LIKE patterns: % _ [abc] [a-z] [^a] and ESCAPE, compared with the
// TURKISH_CI_AS collation; trailing blanks of the value do not matter.
#pragma once

#include <QString>

#include <optional>

namespace tsql {

bool likeMatch(QStringView value, QStringView pattern, std::optional<QChar> escape = std::nullopt);

// PATINDEX: 1-based position of the first match of pattern ('%abc%') in
// value, 0 when none.
int patternIndex(QStringView pattern, QStringView value);

} // namespace tsql
