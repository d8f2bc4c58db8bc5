// EXEC ('...') and sp_executesql: evaluate the text, parse it, run it in a
// call frame of its own.
#include "tsql/executor/dynamic_sql.h"

#include "tsql/executor/compile_checks.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/module_call.h"
#include "tsql/executor/procedure_call.h"
#include "tsql/parser/parse_cache.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

namespace tsql::executor {

namespace {

QString textOf(ExecContext &context, const Value &value)
{
    return convert(value.value, SqlType::character(TypeId::NVarChar, -1), context.session.settings,
                   Conversion{ConversionKind::Implicit, -1, value.type})
        .toString();
}

std::shared_ptr<const ast::Batch> parseDynamic(ExecContext &context, const QString &text)
{
    ParseOptions options;
    options.quotedIdentifier = context.session.options.quotedIdentifier;
    options.serverVersion = context.session.settings.serverVersion;
    auto batch = parsedBatch(text, options);
    checkBatch(*batch);
    return batch;
}

// Argument i when it is positional or named name; nullptr otherwise.
const ast::ExecuteStatement::Argument *argument(const ast::ExecuteStatement &statement, size_t i, const char *name)
{
    if (i >= statement.arguments.size())
        return nullptr;
    const auto &argument = statement.arguments[i];
    if (argument.name.isEmpty() || storage::nameKey(argument.name) == storage::nameKey(QLatin1String(name)))
        return &argument;
    return nullptr;
}

QString unicodeArgument(ExecContext &context, const ast::ExecuteStatement::Argument &argument, const char *name)
{
    const Value value = evaluate(context, *argument.value);
    if (!value.type.isUnicode()) {
        Error error = errors::parameterType(QLatin1String(name), QStringLiteral("ntext/nchar/nvarchar"), 2);
        error.message().procedure = QStringLiteral("sp_executesql");
        throw error;
    }
    return textOf(context, value);
}

} // namespace

void runDynamicSql(ExecContext &context, const ast::ExecuteStatement &statement)
{
    QString text;
    for (const auto &part : statement.dynamicParts)
        text += textOf(context, evaluate(context, *part));
    ModuleCall call(context, QString());
    std::shared_ptr<const ast::Batch> batch;
    try {
        batch = parseDynamic(context, text);
    } catch (const Error &error) {
        reportError(call.context(), error);
        return;
    }
    runModule(call.context(), batch->statements);
}

int runExecuteSql(ExecContext &context, const ast::ExecuteStatement &statement)
{
    const auto *stmt = argument(statement, 0, "@stmt");
    if (!stmt)
        throw errors::parameterNotSupplied(QStringLiteral("sp_executesql"), QStringLiteral("@statement"));
    const QString text = unicodeArgument(context, *stmt, "@statement");
    const auto *params = argument(statement, 1, "@params");
    const QString definitions = params ? unicodeArgument(context, *params, "@params") : QString();
    const auto declaration =
        parsedBatch(QStringLiteral("CREATE PROCEDURE sp_executesql %1 AS RETURN").arg(definitions));
    const auto &parameters = declaration->statements.front()->as<ast::CreateProcedureStatement>()->parameters;
    const std::vector<ast::ExecuteStatement::Argument> arguments(
        statement.arguments.begin() + (params ? 2 : 1), statement.arguments.end());

    std::shared_ptr<const ast::Batch> batch;
    try {
        batch = parseDynamic(context, text);
    } catch (const Error &error) {
        ModuleCall call(context, QString());
        reportError(call.context(), error);
        return 0;
    }
    return callModuleBody(context,
                          {QStringLiteral("sp_executesql"), true,
                           QStringLiteral("(%1)%2").arg(definitions, text), parameters, batch->statements},
                          arguments);
}

} // namespace tsql::executor
