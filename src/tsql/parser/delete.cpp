// DELETE [TOP (n)] [FROM] t [FROM ...] [WHERE ...]
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseDelete()
{
    auto statement = make<DeleteStatement>(next());
    if (atWord("TOP"))
        parseTop(statement->top, statement->topPercent, nullptr);
    statement->fromKeyword = acceptWord("FROM");
    parseChangeTarget(statement->target, statement->hints);
    statement->output = parseOptionalOutput();
    parseChangeFromWhere(statement->from, statement->where, statement->currentOf);
    return statement;
}

} // namespace tsql::parser
