// EXEC name args: arguments matched to the procedure's parameters by position
// or @name, evaluated through the translator; system procedures first, then
// the database's own procedures, else error 2812.
#include "tsql/executor/execute.h"

#include "tsql/executor/dynamic_sql.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/name_text.h"
#include "tsql/executor/sqlite_errors.h"
#include "tsql/executor/statements.h"
#include "tsql/executor/system_procedure.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

int runSystemProcedure(ExecContext &context, const SystemProcedure &procedure, const ast::ExecuteStatement &statement)
{
    const QString name = QString::fromLatin1(procedure.name);
    const std::vector<int> positions = argumentPositions(name, procedure.parameters, statement);
    ProcedureArguments arguments;
    arguments.procedure = name;
    arguments.values.resize(size_t(procedure.parameters.size()));
    std::vector<bool> given(arguments.values.size(), false);
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto &value = *statement.arguments[i].value;
        if (value.kind() == ast::ExprKind::Default)
            continue;
        arguments.values[size_t(positions[i])] = evaluateArgument(context, value);
        given[size_t(positions[i])] = true;
    }
    for (int i = 0; i < procedure.required; ++i)
        if (!given[size_t(i)])
            throw errors::parameterNotSupplied(name, procedure.parameters[i]);
    return procedure.run(context, arguments);
}

} // namespace

QString ProcedureArguments::text(int i) const
{
    QString text = value(i).toString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QVariant evaluateArgument(ExecContext &context, const ast::Expr &value)
{
    if (const auto *ref = value.as<ast::ColumnRef>(); ref && ref->parts.size() == 1)
        return ref->column();
    return evaluate(context, value).value;
}

std::vector<int> argumentPositions(const QString &procedure, const QStringList &parameters,
                                   const ast::ExecuteStatement &statement)
{
    std::vector<int> positions;
    bool named = false;
    for (const auto &argument : statement.arguments) {
        if (argument.name.isEmpty()) {
            if (named)
                throw errors::namedArgumentsFollow(int(positions.size()) + 1);
            if (int(positions.size()) >= parameters.size())
                throw errors::tooManyArguments(procedure);
            positions.push_back(int(positions.size()));
            continue;
        }
        named = true;
        const auto at = std::find_if(parameters.begin(), parameters.end(), [&](const QString &parameter) {
            return parameter.compare(argument.name, Qt::CaseInsensitive) == 0;
        });
        if (at == parameters.end())
            throw errors::notAParameter(argument.name, procedure);
        positions.push_back(int(at - parameters.begin()));
    }
    return positions;
}

void runExecute(ExecContext &context, const ast::ExecuteStatement &statement)
{
    if (statement.dynamic)
        return runDynamicSql(context, statement);
    // EXEC @name runs the procedure whose name the variable holds.
    const ast::ObjectName procedureName =
        statement.procedureVariable.isEmpty()
            ? statement.procedure
            : objectNameOf(readVariable(context, statement.procedureVariable).toString());
    const QString name = procedureName.name;
    if (context.raiseErrors)
        throw errors::executeInsideFunction();
    int returnCode = 0;
    const SystemProcedure *procedure = findSystemProcedure(name);
    if (name.compare(QLatin1String("sp_executesql"), Qt::CaseInsensitive) == 0) {
        returnCode = runExecuteSql(context, statement);
    } else if (procedure
               && (procedure->removedIn == 0 || context.session.settings.serverVersion < procedure->removedIn)) {
        returnCode = runSystemProcedure(context, *procedure, statement);
    } else if (const auto code = runUserProcedure(context, procedureName, statement)) {
        returnCode = *code;
    } else {
        throw errors::procedureNotFound(name);
    }
    if (!statement.returnVariable.isEmpty())
        assignVariable(context, statement.returnVariable, qint64(returnCode), SqlType::of(TypeId::Int));
}

} // namespace tsql::executor
