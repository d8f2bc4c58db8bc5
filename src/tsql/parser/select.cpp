// SELECT statements.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseSelectStatement()
{
    auto statement = make<SelectStatement>(peek());
    statement->query = parseQuery();
    return statement;
}

} // namespace tsql::parser
