// DBCC command [(arguments)] [WITH options]
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseDbcc()
{
    auto statement = make<DbccStatement>(next());
    const Token &command = next();
    if (command.type != TokenType::Identifier)
        failAt(command);
    statement->command = command.upper;
    if (acceptSymbol("(")) {
        if (!atSymbol(")"))
            statement->arguments = parseExprList();
        expectSymbol(")");
    }
    if (acceptWord("WITH")) {
        do {
            const Token &option = next();
            if (option.type != TokenType::Identifier)
                failAt(option);
            statement->options << option.upper;
        } while (acceptSymbol(","));
    }
    return statement;
}

} // namespace tsql::parser
