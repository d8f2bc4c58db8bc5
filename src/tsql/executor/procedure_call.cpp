// EXEC of user procedures and the shared call of a parameterised body: the
// arguments are evaluated in the caller, converted to the parameter types in
// the callee's frame, and OUTPUT parameters copied back after the body.
#include "tsql/executor/procedure_call.h"

#include "tsql/executor/database_scope.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/execute.h"
#include "tsql/executor/module_call.h"
#include "tsql/executor/module_store.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

// SQL Server reports a procedure's binding errors at its line 0.
Error placed(Error error, const ModuleBody &body)
{
    if (!body.dynamic) {
        error.message().procedure = body.name;
        error.message().line = 0;
    }
    return error;
}

} // namespace

int callModuleBody(ExecContext &context, const ModuleBody &body,
                   const std::vector<ast::ExecuteStatement::Argument> &arguments)
{
    const auto &parameters = body.parameters;
    if (parameters.empty() && !arguments.empty())
        throw placed(errors::procedureHasNoParameters(body.name), body);
    QStringList names;
    for (const auto &parameter : parameters)
        names << parameter.name;
    ast::ExecuteStatement call;
    call.arguments = arguments;
    std::vector<int> positions;
    try {
        positions = argumentPositions(body.name, names, call);
    } catch (const Error &error) {
        // 119 is found when the calling batch compiles: it names no procedure.
        throw error.message().number == 119 ? error : placed(error, body);
    }

    std::vector<const ast::ExecuteStatement::Argument *> bound(parameters.size(), nullptr);
    std::vector<std::optional<QVariant>> values(parameters.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto &argument = arguments[i];
        const size_t at = size_t(positions[i]);
        bound[at] = &argument;
        if (argument.output && !parameters[at].output)
            throw placed(errors::parameterNotOutput(parameters[at].name), body);
        if (argument.value->kind() != ast::ExprKind::Default)
            values[at] = evaluateArgument(context, *argument.value);
    }

    ModuleCall module(context, body.dynamic ? QString() : body.name);
    ExecContext &callee = module.context();
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto &parameter = parameters[i];
        const SqlType type = declaredType(parameter.type, int(i) + 1);
        module.frame().declare(parameter.name, type, &parameter);
        if (values[i]) {
            try {
                assignVariable(callee, parameter.name, *values[i]);
            } catch (const Error &) {
                throw placed(errors::errorConverting(typeOfValue(*values[i]).name(), type.name()), body);
            }
        } else if (parameter.defaultValue) {
            const Value value = evaluate(callee, *parameter.defaultValue);
            assignVariable(callee, parameter.name, value.value, value.type);
        } else if (body.dynamic) {
            throw errors::parameterizedQueryArgument(body.queryText, parameter.name);
        } else {
            throw placed(errors::parameterNotSupplied(body.name, parameter.name), body);
        }
    }
    const int tranCountBefore = context.session.settings.tranCount;
    runModule(callee, body.statements);

    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!bound[i] || !bound[i]->output)
            continue;
        if (const auto *target = bound[i]->value->as<ast::Variable>())
            assignVariable(context, target->name, readVariable(callee, parameters[i].name),
                           variableType(callee, parameters[i].name));
    }
    const int tranCountAfter = context.session.settings.tranCount;
    if (!body.dynamic && tranCountAfter != tranCountBefore)
        throw placed(errors::transactionCountMismatch(tranCountBefore, tranCountAfter), body);
    return callee.returnCode;
}

std::optional<int> runUserProcedure(ExecContext &context, const ast::ObjectName &procedure,
                                   const ast::ExecuteStatement &statement)
{
    const auto module = loadModule(context, procedure, {QStringLiteral("P")});
    if (!module)
        return std::nullopt;
    const auto &created = *module->statement->as<ast::CreateProcedureStatement>();
    DatabaseScope database(context.session, module->database);
    return callModuleBody(context, {module->object.name, false, {}, created.parameters, created.body},
                          statement.arguments);
}

} // namespace tsql::executor
