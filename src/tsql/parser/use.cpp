// USE database
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseUse()
{
    auto statement = make<UseStatement>(next());
    statement->database = parseIdentifier();
    return statement;
}

} // namespace tsql::parser
