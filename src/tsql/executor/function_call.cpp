// One call of a scalar or multi-statement table-valued function: its own
// frame holding the parameters, the body run until RETURN, errors failing the
// statement that called it.
#include "tsql/executor/function_call.h"

#include "tsql/executor/database_scope.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/module_call.h"
#include "tsql/executor/module_store.h"
#include "tsql/executor/table_variables.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

void bindArguments(ModuleCall &call, const ast::CreateFunctionStatement &function, const std::vector<QVariant> &arguments)
{
    call.context().raiseErrors = true;
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const auto &parameter = function.parameters[i];
        call.frame().declare(parameter.name, declaredType(parameter.type, int(i) + 1), &parameter);
        if (i < arguments.size())
            assignVariable(call.context(), parameter.name, arguments[i]);
    }
}

} // namespace

QVariant callScalarFunction(ExecContext &caller, int dbid, int id, const std::vector<QVariant> &arguments)
{
    const LoadedModule module = loadModule(caller, dbid, id);
    const auto &function = *module.statement->as<ast::CreateFunctionStatement>();
    DatabaseScope database(caller.session, module.database);
    ModuleCall call(caller, module.object.name);
    ExecContext &callee = call.context();
    bindArguments(call, function, arguments);
    Value result;
    callee.returnValue = &result;
    runStatements(callee, function.body);
    return convert(result.value, declaredType(function.returnType), caller.session.settings,
                   Conversion{ConversionKind::Implicit, -1, result.type});
}

const catalog::TableInfo &callTableFunction(ExecContext &caller, const LoadedModule &module,
                                            const std::vector<QVariant> &arguments, const QString &resultName)
{
    const auto &function = *module.statement->as<ast::CreateFunctionStatement>();
    ast::DeclareVariablesStatement::Declaration declaration;
    declaration.name = resultName;
    declaration.table = true;
    declaration.columns = function.tableColumns;
    declaration.constraints = function.tableConstraints;
    declareTableVariable(caller, declaration);
    const catalog::TableInfo &result = *caller.localTables->find(resultName);
    caller.session.connection().exec(QStringLiteral("DELETE FROM ") + result.sqliteName());

    DatabaseScope database(caller.session, module.database);
    ModuleCall call(caller, module.object.name);
    bindArguments(call, function, arguments);
    call.tables().bind(function.tableVariable, result, false);
    runStatements(call.context(), function.body);
    return result;
}

} // namespace tsql::executor
