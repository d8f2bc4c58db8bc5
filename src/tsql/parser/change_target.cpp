// Parts shared by INSERT, UPDATE and DELETE: the target table and the FROM/WHERE tail.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

void Parser::parseChangeTarget(ObjectName &target, QStringList &hints)
{
    if (peek().type == TokenType::Variable)
        target.name = next().value;
    else
        target = parseObjectName();
    if (atWord("WITH") && atSymbol("(", 1)) {
        next();
        hints = parseTableHints();
    }
}

void Parser::parseChangeFromWhere(std::vector<TableSourcePtr> &from, ExprPtr &where, QString &currentOf)
{
    if (acceptWord("FROM"))
        from = parseFromList();
    if (acceptWord("WHERE")) {
        if (acceptWord("CURRENT")) {
            expectWord("OF");
            currentOf = parseCursorRef().name;
        } else {
            where = parseExpr();
        }
    }
}

} // namespace tsql::parser
