// UPDATE [TOP (n)] t SET ... [FROM ...] [WHERE ...]
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseUpdate()
{
    auto statement = make<UpdateStatement>(next());
    if (atWord("TOP"))
        parseTop(statement->top, statement->topPercent, nullptr);
    parseChangeTarget(statement->target, statement->hints);
    expectWord("SET");
    do {
        SetClause set;
        if (peek().type == TokenType::Variable) {
            set.variable = next().value;
            expectSymbol("=");
            set.value = parseScalar();
            if (atSymbol("=")) { // @v = column = expr
                const auto *column = set.value->as<ColumnRef>();
                if (!column)
                    fail();
                set.column = column->parts;
                next();
                set.value = parseScalar();
            }
        } else {
            set.column = parseMultipartName();
            if (set.column.size() > 4)
                failAt(previous());
            expectSymbol("=");
            if (atWord("DEFAULT"))
                set.value = make<DefaultValue>(next());
            else
                set.value = parseScalar();
        }
        statement->sets.push_back(std::move(set));
    } while (acceptSymbol(","));
    statement->output = parseOptionalOutput();
    parseChangeFromWhere(statement->from, statement->where, statement->currentOf);
    return statement;
}

} // namespace tsql::parser
