// Variables in expressions (bound parameters, or live reads while a SELECT
// assigns them) and the functions that belong to modules: ERROR_MESSAGE()
// and its siblings inside CATCH.
#include "tsql/executor/context.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/variables.h"

#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

Fragment Translator::variable(const QString &name)
{
    const SqlType type = variableType(m_context, name);
    if (m_liveVariables)
        return {QStringLiteral("t_variable(%1)").arg(storage::quoteString(name)), type, true, {}};
    return {variableParameter(name), type, true, {}};
}

Fragment Translator::moduleFunction(const ast::FunctionCall &call, const Scope *scope, bool &handled)
{
    Q_UNUSED(scope);
    handled = true;
    const QString name = call.name.name.toUpper();
    if (call.name.schema.isEmpty() && call.name.database.isEmpty() && name.startsWith(QLatin1String("ERROR_"))) {
        static const std::pair<const char *, bool> functions[] = {
            {"ERROR_NUMBER", false}, {"ERROR_SEVERITY", false}, {"ERROR_STATE", false},
            {"ERROR_LINE", false},   {"ERROR_MESSAGE", true},   {"ERROR_PROCEDURE", true}};
        for (const auto &[function, text] : functions) {
            if (name != QLatin1String(function))
                continue;
            if (!call.arguments.empty())
                throw errors::functionArgCount(call.name.name, 0);
            return {QStringLiteral("t_%1()").arg(name.toLower()),
                    text ? SqlType::character(TypeId::NVarChar, name == QLatin1String("ERROR_MESSAGE") ? 4000 : 128)
                         : SqlType::of(TypeId::Int),
                    true, {}};
        }
    }
    handled = false;
    return {};
}

} // namespace tsql::executor
