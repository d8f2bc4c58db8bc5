// The TURKISH_CI_AS collation: Turkish case folding (I/ı and İ/i are pairs),
// case-insensitive, accent-sensitive, trailing blanks ignored, letters in
// Turkish alphabet order.
#pragma once

#include <QString>

#include <string_view>

namespace tsql::collation {

// Name under which the collation is registered in SQLite.
inline constexpr char kName[] = "TURKISH_CI_AS";

// The character as the collation sees it: Turkish lower case.
char32_t fold(char32_t c);
// Sort key of one character; equal keys mean equal characters.
quint64 weight(char32_t c);

// <0, 0 or >0 as a sorts before, equal to or after b. UTF-8 and UTF-16 forms.
int compare(std::string_view a, std::string_view b);
int compare(QStringView a, QStringView b);
inline bool equal(QStringView a, QStringView b) { return compare(a, b) == 0; }

// UPPER and LOWER with Turkish casing (i -> İ, ı -> I and back).
QString toUpper(QStringView text);
QString toLower(QStringView text);

// SQLite collation callback (user data unused).
int sqliteCompare(void *, int lengthA, const void *a, int lengthB, const void *b);

} // namespace tsql::collation
