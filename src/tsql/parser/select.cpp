// SELECT statements: an optional WITH list of common table expressions
// before (also before INSERT ... SELECT), an optional OPTION (...) list after.
#include "tsql/parser/parser_core.h"

#include "tsql/runtime/query_errors.h"

namespace tsql::parser {

StatementPtr Parser::parseSelectStatement()
{
    auto statement = make<SelectStatement>(peek());
    statement->query = parseQuery();
    parseQueryOptions(*statement->query);
    return statement;
}

StatementPtr Parser::parseWithStatement()
{
    // A statement before the WITH ends with a semicolon; BEGIN, AS, ELSE,
    // TRY and CATCH are no statement.
    const Token &keyword = peek();
    const Token &before = previous();
    if (&keyword != &before && !before.isSymbol(";") && !before.isWord("BEGIN") && !before.isWord("AS")
        && !before.isWord("ELSE") && !before.isWord("TRY") && !before.isWord("CATCH")) {
        Error error = errors::withNeedsSemicolon(keyword.text, options.serverVersion);
        error.message().line = keyword.line;
        throw error;
    }
    expectWord("WITH");
    std::vector<CommonTableExpression> with;
    do {
        CommonTableExpression cte;
        cte.name = parseIdentifier();
        if (acceptSymbol("(")) {
            do
                cte.columns << parseIdentifier();
            while (acceptSymbol(","));
            expectSymbol(")");
        }
        expectWord("AS");
        expectSymbol("(");
        cte.query = parseQuery();
        expectSymbol(")");
        with.push_back(std::move(cte));
    } while (acceptSymbol(","));
    if (atWord("INSERT")) {
        auto statement = parseInsert();
        auto *insert = statement->as<InsertStatement>();
        if (insert->source != InsertStatement::Source::Query)
            failAt(previous());
        insert->query->with = std::move(with);
        parseQueryOptions(*insert->query);
        return statement;
    }
    if (!atWord("SELECT") && !atQueryStart())
        fail();
    auto statement = parseSelectStatement();
    statement->as<SelectStatement>()->query->with = std::move(with);
    return statement;
}

// OPTION (MAXRECURSION n, RECOMPILE, ...): MAXRECURSION is kept, the other
// plan hints change nothing here.
void Parser::parseQueryOptions(Query &query)
{
    if (!atWord("OPTION") || !atSymbol("(", 1))
        return;
    next();
    next();
    do {
        if (options.serverVersion >= 9 && acceptWord("MAXRECURSION")) {
            if (peek().type != TokenType::Integer)
                fail();
            query.maxRecursion = next().value.toInt();
        } else if (acceptWord("FORCE")) {
            expectWord("ORDER");
        } else if (!acceptWord("RECOMPILE")) {
            fail();
        }
    } while (acceptSymbol(","));
    expectSymbol(")");
}

} // namespace tsql::parser
