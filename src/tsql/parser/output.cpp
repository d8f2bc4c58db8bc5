// OUTPUT items [INTO @t | table [(columns)]] of INSERT, UPDATE and DELETE.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

OutputClausePtr Parser::parseOutputClause()
{
    auto clause = std::make_shared<OutputClause>();
    expectWord("OUTPUT");
    do
        clause->items.push_back(parseSelectItem());
    while (acceptSymbol(","));
    if (acceptWord("INTO")) {
        ObjectName target;
        QStringList hints;
        parseChangeTarget(target, hints);
        clause->into = target;
        if (acceptSymbol("(")) {
            do
                clause->intoColumns << parseIdentifier();
            while (acceptSymbol(","));
            expectSymbol(")");
        }
    }
    return clause;
}

OutputClausePtr Parser::parseOptionalOutput()
{
    return options.serverVersion >= 9 && atWord("OUTPUT") ? parseOutputClause() : nullptr;
}

} // namespace tsql::parser
