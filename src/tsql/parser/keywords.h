// T-SQL's reserved keywords: they end a select list item, cannot be bare
// names, and a syntax error near one names it as a keyword (156).
#pragma once

#include <QString>

namespace tsql::parser {

// upperWord: the word in upper case.
bool isReservedKeyword(const QString &upperWord);

} // namespace tsql::parser
