// CREATE/ALTER of procedures, functions, views and triggers. A module must
// open its batch; its body runs to the end of the batch.
#include "tsql/parser/parser_core.h"

#include "tsql/runtime/errors.h"

namespace tsql::parser {

std::vector<ProcedureParameter> Parser::parseParameters(bool parenthesised)
{
    std::vector<ProcedureParameter> parameters;
    if (parenthesised)
        expectSymbol("(");
    if (peek().type == TokenType::Variable) {
        do {
            ProcedureParameter parameter;
            const Token &name = next();
            if (name.type != TokenType::Variable)
                failAt(name);
            parameter.name = name.value;
            acceptWord("AS");
            parameter.type = parseType();
            acceptWord("VARYING");
            if (acceptSymbol("="))
                parameter.defaultValue = parseUnary();
            while (true) {
                if (acceptWord("OUTPUT") || acceptWord("OUT"))
                    parameter.output = true;
                else if (acceptWord("READONLY"))
                    parameter.readOnly = true;
                else
                    break;
            }
            parameters.push_back(std::move(parameter));
        } while (acceptSymbol(","));
    }
    if (parenthesised)
        expectSymbol(")");
    return parameters;
}

StatementPtr Parser::parseModule(ModuleAction action)
{
    const Token &kind = peek();
    const bool procedure = kind.upper == QLatin1String("PROCEDURE") || kind.upper == QLatin1String("PROC");
    if (!m_firstStatement || nestingDepth != 1) {
        const QString verb = action == ModuleAction::Alter ? QStringLiteral("ALTER") : QStringLiteral("CREATE");
        Error error = errors::mustBeFirstInBatch(procedure ? QStringLiteral("CREATE/ALTER PROCEDURE")
                                                           : verb + QLatin1Char(' ') + kind.upper);
        error.message().line = kind.line;
        throw error;
    }
    next();
    ModuleHeader header;
    header.action = action;
    header.name = parseObjectName();
    // The whole batch is the module's text, as sp_helptext shows it.
    header.sourceText = sourceText(0, m_tokens.back().begin);
    auto withOptions = [this, &header] {
        if (atWord("WITH") && !atWord("CHECK", 1)) {
            next();
            do {
                const Token &option = next();
                if (option.type != TokenType::Identifier)
                    failAt(option);
                QString text = option.upper;
                if (text == QLatin1String("EXECUTE") || text == QLatin1String("EXEC")) {
                    expectWord("AS");
                    const Token &who = next();
                    text += QLatin1String(" AS ") + (isStringToken(who) ? who.text : who.upper);
                }
                header.options << text;
            } while (acceptSymbol(","));
        }
    };
    auto expectBatchEnd = [this] {
        while (acceptSymbol(";")) {
        }
        if (!atEnd())
            fail();
    };
    if (procedure) {
        auto statement = make<CreateProcedureStatement>(kind);
        if (atSymbol(";") && peek(1).type == TokenType::Integer) {
            next();
            statement->number = next().value.toInt();
        }
        statement->parameters = parseParameters(atSymbol("("));
        withOptions();
        acceptWords("FOR", "REPLICATION");
        expectWord("AS");
        statement->body = parseStatementsUntil(nullptr);
        statement->header = std::move(header);
        return statement;
    }
    if (kind.upper == QLatin1String("VIEW")) {
        auto statement = make<CreateViewStatement>(kind);
        if (acceptSymbol("(")) {
            do
                statement->columns << parseIdentifier();
            while (acceptSymbol(","));
            expectSymbol(")");
        }
        withOptions();
        expectWord("AS");
        statement->query = parseQuery();
        if (acceptWords("WITH", "CHECK")) {
            expectWord("OPTION");
            statement->withCheckOption = true;
        }
        expectBatchEnd();
        statement->header = std::move(header);
        return statement;
    }
    if (kind.upper == QLatin1String("TRIGGER")) {
        auto statement = make<CreateTriggerStatement>(kind);
        expectWord("ON");
        statement->table = parseObjectName();
        withOptions();
        if (acceptWord("FOR")) {
            statement->timing = CreateTriggerStatement::Timing::For;
        } else if (acceptWord("AFTER")) {
            statement->timing = CreateTriggerStatement::Timing::After;
        } else {
            expectWord("INSTEAD");
            expectWord("OF");
            statement->timing = CreateTriggerStatement::Timing::InsteadOf;
        }
        do {
            if (acceptWord("INSERT"))
                statement->onInsert = true;
            else if (acceptWord("UPDATE"))
                statement->onUpdate = true;
            else if (acceptWord("DELETE"))
                statement->onDelete = true;
            else
                fail();
        } while (acceptSymbol(","));
        acceptWords("WITH", "APPEND");
        if (acceptWords("NOT", "FOR")) {
            expectWord("REPLICATION");
            statement->notForReplication = true;
        }
        expectWord("AS");
        statement->body = parseStatementsUntil(nullptr);
        statement->header = std::move(header);
        return statement;
    }
    auto statement = make<CreateFunctionStatement>(kind);
    statement->parameters = parseParameters(true);
    expectWord("RETURNS");
    if (peek().type == TokenType::Variable) {
        statement->returns = CreateFunctionStatement::Returns::MultiStatementTable;
        statement->tableVariable = next().value;
        expectWord("TABLE");
        expectSymbol("(");
        parseTableElements(statement->tableColumns, statement->tableConstraints);
        expectSymbol(")");
    } else if (acceptWord("TABLE")) {
        statement->returns = CreateFunctionStatement::Returns::InlineTable;
    } else {
        statement->returnType = parseType();
    }
    withOptions();
    acceptWord("AS");
    if (statement->returns == CreateFunctionStatement::Returns::InlineTable) {
        expectWord("RETURN");
        if (atSymbol("(") && atQueryStart(1)) {
            next();
            statement->returnQuery = parseQuery();
            expectSymbol(")");
        } else {
            statement->returnQuery = parseQuery();
        }
    } else {
        expectWord("BEGIN");
        statement->body = parseStatementsUntil("END");
        next();
    }
    expectBatchEnd();
    statement->header = std::move(header);
    return statement;
}

} // namespace tsql::parser
