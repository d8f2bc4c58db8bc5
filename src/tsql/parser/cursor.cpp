// OPEN, FETCH, CLOSE and DEALLOCATE of cursors.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

CursorRef Parser::parseCursorRef()
{
    CursorRef cursor;
    if (atWord("GLOBAL") && (atIdentifier(1) || peek(1).type == TokenType::Variable)) {
        next();
        cursor.global = true;
    }
    if (peek().type == TokenType::Variable)
        cursor.name = next().value;
    else
        cursor.name = parseIdentifier();
    return cursor;
}

StatementPtr Parser::parseCursorStatement()
{
    const Token &verb = next();
    if (verb.upper == QLatin1String("OPEN")) {
        auto statement = make<OpenCursorStatement>(verb);
        statement->cursor = parseCursorRef();
        return statement;
    }
    if (verb.upper == QLatin1String("CLOSE")) {
        auto statement = make<CloseCursorStatement>(verb);
        statement->cursor = parseCursorRef();
        return statement;
    }
    if (verb.upper == QLatin1String("DEALLOCATE")) {
        auto statement = make<DeallocateCursorStatement>(verb);
        statement->cursor = parseCursorRef();
        return statement;
    }
    auto statement = make<FetchCursorStatement>(verb);
    for (const char *direction : {"NEXT", "PRIOR", "FIRST", "LAST", "ABSOLUTE", "RELATIVE"}) {
        if (atWord(direction)) {
            statement->direction = next().upper;
            if (statement->direction == QLatin1String("ABSOLUTE") || statement->direction == QLatin1String("RELATIVE"))
                statement->offset = parseUnary();
            break;
        }
    }
    if (!statement->direction.isEmpty() || atWord("FROM"))
        expectWord("FROM");
    statement->cursor = parseCursorRef();
    if (acceptWord("INTO")) {
        do {
            const Token &variable = next();
            if (variable.type != TokenType::Variable)
                failAt(variable);
            statement->into << variable.value;
        } while (acceptSymbol(","));
    }
    return statement;
}

} // namespace tsql::parser
