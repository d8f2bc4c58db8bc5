// Variables in expressions (bound parameters, or live reads while a SELECT
// assigns them) and what modules add to queries: ERROR_MESSAGE() and its
// siblings, scalar user functions (t_udf), inline table-valued functions
// read as derived tables over their arguments and multi-statement ones read
// from their result tables.
#include "tsql/executor/context.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/function_call.h"
#include "tsql/executor/module_store.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

Fragment errorFunction(const ast::FunctionCall &call, const QString &name, bool &handled)
{
    static const std::pair<const char *, bool> functions[] = {
        {"ERROR_NUMBER", false}, {"ERROR_SEVERITY", false}, {"ERROR_STATE", false},
        {"ERROR_LINE", false},   {"ERROR_MESSAGE", true},   {"ERROR_PROCEDURE", true}};
    for (const auto &[function, text] : functions) {
        if (name != QLatin1String(function))
            continue;
        if (!call.arguments.empty())
            throw errors::functionArgCount(call.name.name, 0);
        handled = true;
        return {QStringLiteral("t_%1()").arg(name.toLower()),
                text ? SqlType::character(TypeId::NVarChar, name == QLatin1String("ERROR_MESSAGE") ? 4000 : 128)
                     : SqlType::of(TypeId::Int),
                true, {}};
    }
    return {};
}

QString writtenName(const ast::ObjectName &name)
{
    return name.schema.isEmpty() ? name.name : name.schema + QLatin1Char('.') + name.name;
}

void checkArgumentCount(const ast::CreateFunctionStatement &function, size_t count, const QString &name)
{
    if (count < function.parameters.size())
        throw errors::tooFewFunctionArguments(name);
    if (count > function.parameters.size())
        throw errors::tooManyArguments(name);
}

} // namespace

Fragment Translator::variable(const QString &name)
{
    if (m_parameters) {
        const auto it = m_parameters->find(storage::nameKey(name));
        if (it == m_parameters->end())
            throw errors::undeclaredVariable(name);
        return it->second;
    }
    const SqlType type = variableType(m_context, name);
    if (m_liveVariables)
        return {QStringLiteral("t_variable(%1)").arg(storage::quoteString(name)), type, true, {}};
    return {variableParameter(name), type, true, {}};
}

Fragment Translator::moduleFunction(const ast::FunctionCall &call, const Scope *scope, bool &handled)
{
    handled = false;
    const QString name = call.name.name.toUpper();
    if (call.name.schema.isEmpty() && call.name.database.isEmpty())
        return name.startsWith(QLatin1String("ERROR_")) ? errorFunction(call, name, handled) : Fragment{};

    // Only a schema-qualified name calls a user function, as in SQL Server.
    const auto module = loadModule(m_context, call.name, {QStringLiteral("FN")});
    if (!module)
        throw errors::userFunctionNotFound(call.name.schema, writtenName(call.name));
    const auto &function = *module->statement->as<ast::CreateFunctionStatement>();
    checkArgumentCount(function, call.arguments.size(), writtenName(call.name));
    QStringList sql{QString::number(module->database.dbid), QString::number(module->object.id)};
    for (const auto &argument : call.arguments)
        sql << expression(*argument, scope).sql;
    handled = true;
    return {QStringLiteral("t_udf(%1)").arg(sql.join(QStringLiteral(", "))), declaredType(function.returnType), true,
            {}};
}

// The body runs now, before the query: its arguments cannot name the query's columns.
QString Translator::tableFunctionSource(const LoadedModule &module, const ast::TableSource &source, Scope &scope)
{
    if (m_compileOnly)
        throw ResolvedAtRun{};
    std::vector<QVariant> arguments;
    for (const auto &argument : source.arguments)
        arguments.push_back(evaluate(m_context, *argument).value);
    const QString sqlAlias = newAlias();
    // One result table per call site of the calling scope.
    const QString resultName = QStringLiteral("%1 %2.%3.%4")
                                   .arg(module.statement->as<ast::CreateFunctionStatement>()->tableVariable)
                                   .arg(module.database.dbid)
                                   .arg(module.object.id)
                                   .arg(sqlAlias);
    const catalog::TableInfo &result = callTableFunction(m_context, module, arguments, resultName);
    scope.sources.push_back({source.alias.isEmpty() ? source.name.name : source.alias, sqlAlias, result.columns, &result});
    return result.sqliteName() + QStringLiteral(" AS ") + storage::quoteName(sqlAlias);
}

QString Translator::functionSource(const ast::TableSource &source, Scope &scope)
{
    const auto module = loadModule(m_context, source.name, {QStringLiteral("IF"), QStringLiteral("TF")});
    if (!module)
        throw errors::invalidObject(writtenName(source.name));
    const auto &function = *module->statement->as<ast::CreateFunctionStatement>();
    checkArgumentCount(function, source.arguments.size(), writtenName(source.name));
    if (function.returns == ast::CreateFunctionStatement::Returns::MultiStatementTable)
        return tableFunctionSource(*module, source, scope);
    if (++m_viewDepth > 32)
        throw errors::nestingTooDeep();

    std::map<QString, Fragment> parameters;
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const auto &parameter = function.parameters[i];
        const SqlType type = declaredType(parameter.type, int(i) + 1);
        const Fragment argument = expression(*source.arguments[i], scope.outer);
        parameters[storage::nameKey(parameter.name)] = {
            QStringLiteral("t_cast(%1, '%2', '%3')").arg(argument.sql, type.typeSpec(), argument.type.typeSpec()), type,
            true, {}};
    }
    auto outerParameters = std::exchange(m_parameters, std::move(parameters));
    const bool outerLive = std::exchange(m_liveVariables, false);
    TranslatedQuery body;
    try {
        body = query(*function.returnQuery, nullptr);
    } catch (...) {
        m_parameters = std::move(outerParameters);
        m_liveVariables = outerLive;
        throw;
    }
    m_parameters = std::move(outerParameters);
    m_liveVariables = outerLive;
    --m_viewDepth;

    Source entry{source.alias.isEmpty() ? source.name.name : source.alias, newAlias(), {}, nullptr};
    for (size_t i = 0; i < body.columns.size(); ++i) {
        catalog::ColumnInfo column;
        column.colid = int(i) + 1;
        column.name = body.columns[i].name;
        column.type = body.types[i];
        column.nullable = body.columns[i].nullable;
        entry.columns.push_back(column);
    }
    scope.sources.push_back(entry);
    return QLatin1Char('(') + body.sql + QStringLiteral(") AS ") + storage::quoteName(entry.sqlAlias);
}

} // namespace tsql::executor
