// One call of a scalar function: its own frame holding the parameters, the
// body run until RETURN, errors failing the statement that called it.
#include "tsql/executor/function_call.h"

#include "tsql/executor/database_scope.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/module_call.h"
#include "tsql/executor/module_store.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

QVariant callScalarFunction(ExecContext &caller, int dbid, int id, const std::vector<QVariant> &arguments)
{
    const LoadedModule module = loadModule(caller, dbid, id);
    const auto &function = *module.statement->as<ast::CreateFunctionStatement>();
    DatabaseScope database(caller.session, module.database);
    ModuleCall call(caller, module.object.name);
    ExecContext &callee = call.context();
    callee.raiseErrors = true;
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const auto &parameter = function.parameters[i];
        call.frame().declare(parameter.name, declaredType(parameter.type, int(i) + 1), &parameter);
        if (i < arguments.size())
            assignVariable(callee, parameter.name, arguments[i]);
    }
    Value result;
    callee.returnValue = &result;
    runStatements(callee, function.body);
    return convert(result.value, declaredType(function.returnType), caller.session.settings,
                   Conversion{ConversionKind::Implicit, -1, result.type});
}

} // namespace tsql::executor
