// DECLARE of variables (scalar, TABLE, CURSOR) and of cursors.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {
namespace {

bool isCursorOption(const QString &upper)
{
    static const char *const names[] = {
        "LOCAL", "GLOBAL", "FORWARD_ONLY", "SCROLL", "STATIC", "KEYSET", "DYNAMIC", "FAST_FORWARD",
        "READ_ONLY", "SCROLL_LOCKS", "OPTIMISTIC", "TYPE_WARNING", "INSENSITIVE",
    };
    for (const char *name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

StatementPtr Parser::parseDeclare()
{
    const Token &declare = next();
    if (peek().type != TokenType::Variable) {
        auto statement = make<DeclareCursorStatement>(declare);
        statement->name = parseIdentifier();
        while (peek().type == TokenType::Identifier && isCursorOption(peek().upper))
            statement->options << next().upper;
        expectWord("CURSOR");
        parseCursorDefinition(*statement);
        return statement;
    }
    auto statement = make<DeclareVariablesStatement>(declare);
    do {
        DeclareVariablesStatement::Declaration declaration;
        const Token &name = next();
        if (name.type != TokenType::Variable)
            failAt(name);
        declaration.name = name.value;
        acceptWord("AS");
        if (acceptWord("CURSOR")) {
            declaration.cursor = true;
        } else if (acceptWord("TABLE")) {
            declaration.table = true;
            expectSymbol("(");
            parseTableElements(declaration.columns, declaration.constraints);
            expectSymbol(")");
        } else {
            declaration.type = parseType();
            if (acceptSymbol("="))
                declaration.initial = parseScalar();
        }
        statement->declarations.push_back(std::move(declaration));
    } while (acceptSymbol(","));
    return statement;
}

void Parser::parseCursorDefinition(DeclareCursorStatement &statement)
{
    while (peek().type == TokenType::Identifier && isCursorOption(peek().upper))
        statement.options << next().upper;
    expectWord("FOR");
    statement.query = parseQuery();
    if (!acceptWord("FOR"))
        return;
    if (acceptWord("READ")) {
        expectWord("ONLY");
        statement.options << QStringLiteral("READ_ONLY");
        return;
    }
    expectWord("UPDATE");
    statement.forUpdate = true;
    if (acceptWord("OF")) {
        do
            statement.updateColumns << parseIdentifier();
        while (acceptSymbol(","));
    }
}

} // namespace tsql::parser
