// TRUNCATE TABLE t
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseTruncate()
{
    auto statement = make<TruncateTableStatement>(next());
    expectWord("TABLE");
    statement->table = parseObjectName();
    return statement;
}

} // namespace tsql::parser
