// DELETE [TOP (n)] [FROM] t [FROM ...] [WHERE ...]
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseDelete()
{
    auto statement = make<DeleteStatement>(next());
    if (atWord("TOP"))
        parseTop(statement->top, statement->topPercent, nullptr);
    statement->fromKeyword = acceptWord("FROM");
    if (peek().type == TokenType::Variable)
        statement->target.name = next().value;
    else
        statement->target = parseObjectName();
    if (atWord("WITH") && atSymbol("(", 1)) {
        next();
        statement->hints = parseTableHints();
    }
    if (acceptWord("FROM"))
        statement->from = parseFromList();
    if (acceptWord("WHERE")) {
        if (acceptWord("CURRENT")) {
            expectWord("OF");
            statement->currentOf = parseCursorRef().name;
        } else {
            statement->where = parseExpr();
        }
    }
    return statement;
}

} // namespace tsql::parser
