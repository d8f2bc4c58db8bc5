// Control of flow: IF/ELSE, BEGIN...END, BEGIN TRY/CATCH, WHILE, RETURN,
// PRINT, RAISERROR and THROW.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

bool Parser::atExpressionStart() const
{
    const Token &token = peek();
    switch (token.type) {
    case TokenType::Identifier:
        if (!token.reserved)
            return true;
        for (const char *word : {"NULL", "CASE", "CAST", "CONVERT", "LEFT", "RIGHT", "COALESCE", "NULLIF",
                                 "CURRENT_TIMESTAMP", "CURRENT_USER", "SESSION_USER", "SYSTEM_USER", "USER"}) {
            if (token.upper == QLatin1String(word))
                return true;
        }
        return false;
    case TokenType::Symbol:
        return token.isSymbol("(") || token.isSymbol("-") || token.isSymbol("+") || token.isSymbol("~");
    case TokenType::End:
        return false;
    default:
        return true;
    }
}

StatementPtr Parser::parseIf()
{
    auto statement = make<IfStatement>(next());
    statement->condition = parseExpr();
    statement->then = parseStatement();
    if (acceptWord("ELSE"))
        statement->otherwise = parseStatement();
    return statement;
}

StatementPtr Parser::parseBegin()
{
    if (atWord("TRAN", 1) || atWord("TRANSACTION", 1) || atWord("DISTRIBUTED", 1))
        return parseTransaction();
    if (atWord("TRY", 1)) {
        auto statement = make<TryCatchStatement>(next());
        next();
        statement->tryStatements = parseStatementsUntil("END");
        if (statement->tryStatements.empty())
            fail();
        next();
        expectWord("TRY");
        expectWord("BEGIN");
        expectWord("CATCH");
        statement->catchStatements = parseStatementsUntil("END");
        next();
        expectWord("CATCH");
        return statement;
    }
    auto statement = make<BlockStatement>(next());
    statement->statements = parseStatementsUntil("END");
    if (statement->statements.empty())
        fail();
    next();
    return statement;
}

StatementPtr Parser::parseWhile()
{
    auto statement = make<WhileStatement>(next());
    statement->condition = parseExpr();
    statement->body = parseStatement();
    return statement;
}

StatementPtr Parser::parseReturn()
{
    auto statement = make<ReturnStatement>(next());
    if (atExpressionStart())
        statement->value = parseScalar();
    return statement;
}

StatementPtr Parser::parsePrint()
{
    auto statement = make<PrintStatement>(next());
    statement->value = parseScalar();
    return statement;
}

StatementPtr Parser::parseRaiserror()
{
    auto statement = make<RaiserrorStatement>(next());
    expectSymbol("(");
    do
        statement->arguments.push_back(parseScalar());
    while (acceptSymbol(","));
    expectSymbol(")");
    if (statement->arguments.size() < 3)
        failAt(previous());
    if (acceptWord("WITH")) {
        do {
            if (!atWord("LOG") && !atWord("NOWAIT") && !atWord("SETERROR"))
                fail();
            statement->options << next().upper;
        } while (acceptSymbol(","));
    }
    return statement;
}

StatementPtr Parser::parseThrow()
{
    auto statement = make<ThrowStatement>(next());
    if (atExpressionStart()) {
        do
            statement->arguments.push_back(parseScalar());
        while (acceptSymbol(","));
        if (statement->arguments.size() != 3)
            failAt(previous());
    }
    return statement;
}

} // namespace tsql::parser
