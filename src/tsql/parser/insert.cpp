// INSERT [INTO] t [(cols)] VALUES ... | query | DEFAULT VALUES | EXEC ...
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseInsert()
{
    auto statement = make<InsertStatement>(next());
    statement->into = acceptWord("INTO");
    parseChangeTarget(statement->target, statement->hints);
    if (atSymbol("(") && !atQueryStart()) {
        next();
        do
            statement->columns << parseIdentifier();
        while (acceptSymbol(","));
        expectSymbol(")");
    }
    statement->output = parseOptionalOutput();
    if (acceptWord("VALUES")) {
        statement->source = InsertStatement::Source::Values;
        do {
            expectSymbol("(");
            ExprList row;
            do {
                if (atWord("DEFAULT"))
                    row.push_back(make<DefaultValue>(next()));
                else
                    row.push_back(parseScalar());
            } while (acceptSymbol(","));
            expectSymbol(")");
            statement->rows.push_back(std::move(row));
        } while (acceptSymbol(","));
    } else if (atWord("DEFAULT")) {
        next();
        expectWord("VALUES");
        statement->source = InsertStatement::Source::DefaultValues;
    } else if (atQueryStart()) {
        statement->source = InsertStatement::Source::Query;
        statement->query = parseQuery();
    } else if (atWord("EXEC") || atWord("EXECUTE")) {
        statement->source = InsertStatement::Source::Execute;
        statement->execute = std::static_pointer_cast<ExecuteStatement>(parseExecute(true));
    } else {
        fail();
    }
    return statement;
}

} // namespace tsql::parser
