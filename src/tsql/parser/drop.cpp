// DROP TABLE, DATABASE, INDEX, LOGIN and the module kinds.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseDrop()
{
    const Token &drop = next();
    if (atWord("INDEX"))
        return parseDropIndex();
    if (atWord("DATABASE"))
        return parseDropDatabase();
    if (atWord("LOGIN")) {
        auto statement = make<DropLoginStatement>(drop);
        next();
        statement->name = parseIdentifier();
        return statement;
    }
    if (acceptWord("TABLE")) {
        auto statement = make<DropTableStatement>(drop);
        statement->ifExists = acceptWords("IF", "EXISTS");
        do
            statement->tables.push_back(parseObjectName());
        while (acceptSymbol(","));
        return statement;
    }
    auto statement = make<DropModuleStatement>(drop);
    if (acceptWord("PROCEDURE") || acceptWord("PROC"))
        statement->type = DropModuleStatement::Type::Procedure;
    else if (acceptWord("FUNCTION"))
        statement->type = DropModuleStatement::Type::Function;
    else if (acceptWord("VIEW"))
        statement->type = DropModuleStatement::Type::View;
    else if (acceptWord("TRIGGER"))
        statement->type = DropModuleStatement::Type::Trigger;
    else
        fail();
    statement->ifExists = acceptWords("IF", "EXISTS");
    do
        statement->names.push_back(parseObjectName());
    while (acceptSymbol(","));
    return statement;
}

} // namespace tsql::parser
