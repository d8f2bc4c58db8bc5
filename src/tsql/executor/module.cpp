// CREATE/ALTER PROCEDURE and FUNCTION record the module; DROP removes it.
// Parameter types and a procedure body's columns of existing tables are
// checked when the module is created, the rest of the body when it runs.
#include "tsql/executor/statements.h"

#include "tsql/executor/compile_checks.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/module_store.h"

namespace tsql::executor {

namespace {

void checkParameters(const std::vector<ast::ProcedureParameter> &parameters)
{
    int ordinal = 0;
    for (const auto &parameter : parameters)
        declaredType(parameter.type, ++ordinal);
}

} // namespace

void runCreateProcedure(ExecContext &context, const ast::CreateProcedureStatement &statement)
{
    checkParameters(statement.parameters);
    checkModuleNames(context.session, statement.header.name.name, statement.parameters, statement.body);
    storeModule(context, statement.header, QStringLiteral("P"));
}

void runCreateFunction(ExecContext &context, const ast::CreateFunctionStatement &statement)
{
    checkParameters(statement.parameters);
    checkFunctionBody(statement);
    using R = ast::CreateFunctionStatement::Returns;
    const QString xtype = statement.returns == R::Scalar        ? QStringLiteral("FN")
                          : statement.returns == R::InlineTable ? QStringLiteral("IF")
                                                                : QStringLiteral("TF");
    storeModule(context, statement.header, xtype);
}

} // namespace tsql::executor
