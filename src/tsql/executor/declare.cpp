// DECLARE of scalar variables (with an initial value) and SET @v = expr.
// Table variables are made by the table-variable runner.
#include "tsql/executor/statements.h"

#include "tsql/executor/cursor_set.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/table_variables.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

void runDeclareVariables(ExecContext &context, const ast::DeclareVariablesStatement &statement)
{
    int ordinal = 0;
    for (const auto &declaration : statement.declarations) {
        ++ordinal;
        if (declaration.table) {
            declareTableVariable(context, declaration);
            continue;
        }
        if (declaration.cursor) {
            declareCursorVariable(context, declaration.name);
            continue;
        }
        const SqlType type = declaredType(declaration.type, ordinal, statement.line,
                                          context.session.settings.serverVersion);
        context.frame->declare(declaration.name, type, &declaration);
        if (declaration.initial) {
            const Value value = evaluate(context, *declaration.initial);
            assignVariable(context, declaration.name, value.value, value.type);
        }
    }
}

void runSetVariable(ExecContext &context, const ast::SetVariableStatement &statement)
{
    Value value;
    if (statement.compound) {
        ast::Binary combined;
        combined.op = *statement.compound;
        auto target = std::make_shared<ast::Variable>();
        target->name = statement.name;
        combined.left = target;
        combined.right = statement.value;
        value = evaluate(context, combined);
    } else {
        value = evaluate(context, *statement.value);
    }
    assignVariable(context, statement.name, value.value, value.type);
}

} // namespace tsql::executor
