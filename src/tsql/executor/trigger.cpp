// CREATE/ALTER/DROP TRIGGER: a trigger is an object of type TR whose parent
// is its table, its text kept as the module; INSTEAD OF triggers are refused.
#include "tsql/executor/statements.h"

#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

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

    const QString schema = quoteName(catalog.schemaOf(database));
    auto &connection = context.session.connection();
    if (existing) {
        auto &update = connection.cached(
            QStringLiteral("UPDATE %1.nv_objects SET module = ?, parent_obj = ? WHERE id = ?").arg(schema));
        update.bindText(1, statement.header.sourceText);
        update.bindInt(2, table->id);
        update.bindInt(3, existing->id);
        update.run();
        return;
    }
    auto &insert = connection.cached(
        QStringLiteral("INSERT INTO %1.nv_objects (id, name, key, xtype, parent_obj, crdate, uid, module) "
                       "VALUES (?, ?, ?, 'TR', ?, ?, 1, ?)")
            .arg(schema));
    insert.bindInt(1, catalog.nextObjectId(database));
    insert.bindText(2, name);
    insert.bindText(3, storage::nameKey(name));
    insert.bindInt(4, table->id);
    insert.bindText(5, storage::nowText());
    insert.bindText(6, statement.header.sourceText);
    insert.run();
}

void runDropTrigger(ExecContext &context, const ast::DropModuleStatement &statement)
{
    Translator translator(context);
    for (const auto &name : statement.names) {
        const auto database = translator.databaseOf(name);
        const auto object = context.session.catalog().object(database, name.name);
        if (!object || object->xtype != QLatin1String("TR")) {
            if (statement.ifExists)
                continue;
            throw errors::cannotDrop(QStringLiteral("trigger"), name.name);
        }
        auto &remove = context.session.connection().cached(
            QStringLiteral("DELETE FROM %1.nv_objects WHERE id = ?")
                .arg(quoteName(context.session.catalog().schemaOf(database))));
        remove.bindInt(1, object->id);
        remove.run();
    }
}

} // namespace tsql::executor
