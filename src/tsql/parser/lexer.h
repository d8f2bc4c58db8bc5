// Splits batch text into tokens; owns T-SQL's quoting and comment rules.
#pragma once

#include "tsql/parser/token.h"

#include <vector>

namespace tsql::parser {

// Tokens of `text` in order, ending with one End token. Comments and blanks
// are skipped. Throws tsql::Error 105 for an unclosed '...', N'...', [...] or
// "...", and 113 for an unclosed /* comment (comments nest).
std::vector<Token> tokenize(const QString &text);

} // namespace tsql::parser
