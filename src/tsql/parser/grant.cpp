// GRANT, REVOKE and DENY of permissions on objects or statements.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseGrant()
{
    auto statement = make<GrantStatement>(peek());
    statement->verb = next().upper;
    if (statement->verb == QLatin1String("REVOKE") && acceptWords("GRANT", "OPTION")) {
        expectWord("FOR");
    }
    do {
        QStringList words;
        while (peek().type == TokenType::Identifier && !atWord("ON") && !atWord("TO") && !atWord("FROM"))
            words << next().upper;
        if (words.isEmpty())
            fail();
        QString permission = words.join(QLatin1Char(' '));
        if (acceptSymbol("(")) {
            QStringList columns;
            do
                columns << quoteIdentifier(parseIdentifier());
            while (acceptSymbol(","));
            expectSymbol(")");
            permission += QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        statement->permissions << permission;
    } while (acceptSymbol(","));
    if (acceptWord("ON")) {
        if (peek().type == TokenType::Identifier && atSymbol("::", 1)) {
            next();
            next();
        }
        statement->object = parseObjectName();
    }
    if (!acceptWord("TO") && !acceptWord("FROM"))
        fail();
    do {
        const Token &principal = peek();
        if (principal.type != TokenType::Identifier && principal.type != TokenType::QuotedIdentifier)
            fail();
        statement->principals << next().value;
    } while (acceptSymbol(","));
    if (acceptWords("WITH", "GRANT")) {
        expectWord("OPTION");
        statement->withGrantOption = true;
    }
    acceptWord("CASCADE"); // REVOKE/DENY ... CASCADE: accepted, not recorded
    return statement;
}

} // namespace tsql::parser
