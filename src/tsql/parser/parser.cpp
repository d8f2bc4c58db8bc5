// Public entry points of the parser.
#include "tsql/parser/parser.h"

#include "tsql/parser/parser_core.h"

namespace tsql {

Batch parseBatch(const QString &text, const ParseOptions &options)
{
    return parser::Parser(text, options).parseBatch();
}

ast::ExprPtr parseExpression(const QString &text)
{
    return parser::Parser(text, ParseOptions()).parseWholeExpression();
}

} // namespace tsql
