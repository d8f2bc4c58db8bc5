// CREATE/ALTER TRIGGER: a trigger is an object of type TR whose parent
// is its table, its text kept as the module; INSTEAD OF triggers are refused.
// Its body's columns of existing tables (inserted and deleted too) must exist.
#include "tsql/executor/statements.h"

#include "tsql/executor/compile_checks.h"
#include "tsql/executor/module_store.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

void runCreateTrigger(ExecContext &context, const ast::CreateTriggerStatement &statement)
{
    if (statement.timing == ast::CreateTriggerStatement::Timing::InsteadOf)
        throw errors::statementNotSupported(QStringLiteral("INSTEAD OF"));
    Translator translator(context);
    const auto database = translator.databaseOf(statement.table);
    auto &catalog = context.session.catalog();
    const auto table = catalog.object(database, statement.table.name);
    if (!table || table->xtype != QLatin1String("U"))
        throw errors::invalidForOperation(statement.table.name);

    const QString &name = statement.header.name.name;
    const auto existing = catalog.object(database, name);
    const bool alter = statement.header.action != ast::ModuleAction::Create;
    if (existing && (!alter || existing->xtype != QLatin1String("TR")))
        throw errors::objectExists(name);
    if (!existing && statement.header.action == ast::ModuleAction::Alter)
        throw errors::invalidObject(name);

    checkModuleNames(context.session, name, {}, statement.body, &translator.table(statement.table));
    writeModule(context, database, existing, name, QStringLiteral("TR"), table->id, statement.header.sourceText);
}

} // namespace tsql::executor
