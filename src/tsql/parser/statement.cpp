// Statement dispatch on the leading keyword, statement lists of blocks and
// the batch loop.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

Batch Parser::parseBatch()
{
    Batch batch;
    while (true) {
        while (acceptSymbol(";")) {
        }
        if (atEnd())
            return batch;
        m_firstStatement = batch.statements.empty();
        // A batch may start with a bare procedure name (sp_who, sp_rename 'a', 'b'),
        // a statement that counts towards the nesting limit as EXEC does.
        if (m_firstStatement && atIdentifier() && !atWord("THROW")) {
            ++nestingDepth;
            batch.statements.push_back(parseExecute(false));
            --nestingDepth;
        } else
            batch.statements.push_back(parseStatement());
    }
}

ExprPtr Parser::parseWholeExpression()
{
    ExprPtr expr = parseExpr();
    if (!atEnd())
        fail();
    return expr;
}

StatementList Parser::parseStatementsUntil(const char *endWord)
{
    StatementList statements;
    while (true) {
        while (acceptSymbol(";")) {
        }
        if (endWord ? atWord(endWord) : atEnd())
            return statements;
        if (atEnd())
            fail();
        statements.push_back(parseStatement());
    }
}

bool Parser::atLabel() const
{
    return peek().type == TokenType::Identifier && !peek().reserved && atSymbol(":", 1);
}

StatementPtr Parser::parseStatement()
{
    if (++nestingDepth > 200)
        fail();
    const Token &token = peek();
    StatementPtr statement;
    const QString &word = token.upper;
    if (token.type == TokenType::Symbol && token.isSymbol("(") && atQueryStart())
        statement = parseSelectStatement();
    else if (atLabel()) {
        auto label = make<LabelStatement>(next());
        label->name = token.value;
        next();
        statement = label;
    }
    else if (token.type != TokenType::Identifier)
        fail();
    else if (word == QLatin1String("SELECT"))
        statement = parseSelectStatement();
    else if (word == QLatin1String("WITH") && options.serverVersion >= 9)
        statement = parseWithStatement();
    else if (word == QLatin1String("INSERT"))
        statement = parseInsert();
    else if (word == QLatin1String("UPDATE"))
        statement = parseUpdate();
    else if (word == QLatin1String("DELETE"))
        statement = parseDelete();
    else if (word == QLatin1String("TRUNCATE"))
        statement = parseTruncate();
    else if (word == QLatin1String("CREATE"))
        statement = parseCreate();
    else if (word == QLatin1String("ALTER"))
        statement = parseAlter();
    else if (word == QLatin1String("DROP"))
        statement = parseDrop();
    else if (word == QLatin1String("USE"))
        statement = parseUse();
    else if (word == QLatin1String("SET"))
        statement = parseSet();
    else if (word == QLatin1String("GRANT") || word == QLatin1String("REVOKE") || word == QLatin1String("DENY"))
        statement = parseGrant();
    else if (word == QLatin1String("IF"))
        statement = parseIf();
    else if (word == QLatin1String("BEGIN"))
        statement = parseBegin();
    else if (word == QLatin1String("WHILE"))
        statement = parseWhile();
    else if (word == QLatin1String("BREAK")) {
        statement = make<BreakStatement>(next());
    } else if (word == QLatin1String("CONTINUE")) {
        statement = make<ContinueStatement>(next());
    } else if (word == QLatin1String("GOTO")) {
        auto jump = make<GotoStatement>(next());
        if (peek().type != TokenType::Identifier || peek().reserved)
            fail();
        jump->label = next().value;
        statement = jump;
    } else if (word == QLatin1String("RETURN"))
        statement = parseReturn();
    else if (word == QLatin1String("PRINT"))
        statement = parsePrint();
    else if (word == QLatin1String("RAISERROR"))
        statement = parseRaiserror();
    else if (word == QLatin1String("THROW"))
        statement = parseThrow();
    else if (word == QLatin1String("DECLARE"))
        statement = parseDeclare();
    else if (word == QLatin1String("EXEC") || word == QLatin1String("EXECUTE"))
        statement = parseExecute(true);
    else if (word == QLatin1String("OPEN") || word == QLatin1String("FETCH") || word == QLatin1String("CLOSE")
             || word == QLatin1String("DEALLOCATE"))
        statement = parseCursorStatement();
    else if (word == QLatin1String("COMMIT") || word == QLatin1String("ROLLBACK") || word == QLatin1String("SAVE"))
        statement = parseTransaction();
    else if (word == QLatin1String("BACKUP"))
        statement = parseBackup();
    else if (word == QLatin1String("DBCC"))
        statement = parseDbcc();
    else
        fail();
    statement->line = token.line;
    --nestingDepth;
    return statement;
}

} // namespace tsql::parser
