// EXEC/EXECUTE of procedures (positional and named arguments, OUTPUT,
// EXEC @rc = proc) and of dynamic text, EXEC ('...').
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseExecute(bool keywordWritten)
{
    auto statement = make<ExecuteStatement>(peek());
    statement->keywordWritten = keywordWritten;
    if (keywordWritten)
        next();
    if (keywordWritten && acceptSymbol("(")) {
        statement->dynamic = true;
        do
            statement->dynamicParts.push_back(parseMultiplicative());
        while (acceptSymbol("+"));
        expectSymbol(")");
        return statement;
    }
    if (peek().type == TokenType::Variable) {
        const QString variable = next().value;
        if (acceptSymbol("="))
            statement->returnVariable = variable;
        else
            statement->procedureVariable = variable;
    }
    if (statement->procedureVariable.isEmpty()) {
        if (peek().type == TokenType::Variable)
            statement->procedureVariable = next().value;
        else
            statement->procedure = parseObjectName();
    }
    if (atSymbol(";") && peek(1).type == TokenType::Integer) {
        next();
        statement->procedureNumber = next().value.toInt();
    }
    if (atExpressionStart() || atWord("DEFAULT")) {
        do {
            ExecuteStatement::Argument argument;
            if (peek().type == TokenType::Variable && atSymbol("=", 1)) {
                argument.name = next().value;
                next();
            }
            if (atWord("DEFAULT"))
                argument.value = make<DefaultValue>(next());
            else
                argument.value = parseUnary();
            argument.output = acceptWord("OUTPUT") || acceptWord("OUT");
            statement->arguments.push_back(std::move(argument));
        } while (acceptSymbol(","));
    }
    statement->withRecompile = acceptWords("WITH", "RECOMPILE");
    return statement;
}

} // namespace tsql::parser
