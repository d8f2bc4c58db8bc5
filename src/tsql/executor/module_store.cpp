// Module text (procedures, functions, views, triggers) in the catalogue,
// DROP of modules, and reading a module back as a parsed tree. Bodies are not resolved when created: a procedure may
// name a table that does not exist yet.
#include "tsql/executor/module_store.h"

#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/parser/parse_cache.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

QString kindName(const QString &xtype)
{
    return xtype == QLatin1String("P") ? QStringLiteral("procedure") : QStringLiteral("function");
}

} // namespace

std::shared_ptr<const ast::Statement> parsedModule(const QString &text)
{
    const auto batch = parsedBatch(text);
    Q_ASSERT(batch->statements.size() == 1);
    return std::shared_ptr<const ast::Statement>(batch, batch->statements.front().get());
}

void storeModule(ExecContext &context, const ast::ModuleHeader &header, const QString &xtype)
{
    Translator translator(context);
    const auto database = translator.databaseOf(header.name);
    auto &catalog = context.session.catalog();
    const auto existing = catalog.object(database, header.name.name);
    if (existing && header.action == ast::ModuleAction::Create)
        throw errors::objectExists(header.name.name);
    if (!existing && header.action == ast::ModuleAction::Alter)
        throw errors::invalidObject(header.name.name);
    if (existing && kindName(existing->xtype) != kindName(xtype))
        throw errors::incompatibleAlter(header.name.name);

    writeModule(context, database, existing, header.name.name, xtype, 0, header.sourceText);
}

int writeModule(ExecContext &context, const catalog::DatabaseInfo &database,
                const std::optional<catalog::ObjectInfo> &existing, const QString &name, const QString &xtype,
                int parent, const QString &text)
{
    if (!existing)
        return insertObject(context, database, name, xtype, parent, text);
    auto &update = context.session.connection().cached(
        QStringLiteral("UPDATE %1.nv_objects SET module = ?, xtype = ?, parent_obj = ? WHERE id = ?")
            .arg(quoteName(context.session.catalog().schemaOf(database))));
    update.bindText(1, text);
    update.bindText(2, xtype.leftJustified(2));
    update.bindInt(3, parent);
    update.bindInt(4, existing->id);
    update.run();
    return existing->id;
}

void runDropModule(ExecContext &context, const ast::DropModuleStatement &statement)
{
    using T = ast::DropModuleStatement::Type;
    static const QStringList procedure{QStringLiteral("P")}, function{QStringLiteral("FN"), QStringLiteral("IF"), QStringLiteral("TF")},
        view{QStringLiteral("V")}, trigger{QStringLiteral("TR")};
    const QStringList &xtypes = statement.type == T::Procedure  ? procedure
                                : statement.type == T::Function ? function
                                : statement.type == T::View     ? view
                                                                : trigger;
    const QString kind = statement.type == T::Procedure  ? QStringLiteral("procedure")
                         : statement.type == T::Function ? QStringLiteral("function")
                         : statement.type == T::View     ? QStringLiteral("view")
                                                         : QStringLiteral("trigger");
    Translator translator(context);
    for (const auto &name : statement.names) {
        const auto database = translator.databaseOf(name);
        const auto object = context.session.catalog().object(database, name.name);
        if (!object || !xtypes.contains(object->xtype)) {
            if (statement.ifExists)
                continue;
            throw errors::cannotDrop(kind, name.schema.isEmpty() ? name.name : name.schema + QLatin1Char('.') + name.name);
        }
        const QString schema = quoteName(context.session.catalog().schemaOf(database));
        auto &connection = context.session.connection();
        connection.transaction([&] {
            connection.exec(QStringLiteral("DELETE FROM %1.nv_columns WHERE id = %2").arg(schema).arg(object->id));
            connection.exec(QStringLiteral("DELETE FROM %1.nv_objects WHERE id = %2").arg(schema).arg(object->id));
        });
    }
}

std::optional<LoadedModule> loadModule(ExecContext &context, const ast::ObjectName &name, const QStringList &xtypes)
{
    Translator translator(context);
    const auto database = translator.databaseOf(name);
    auto &catalog = context.session.catalog();
    const auto object = catalog.object(database, name.name);
    if (!object || !xtypes.contains(object->xtype))
        return std::nullopt;
    return LoadedModule{database, *object, parsedModule(catalog.moduleText(database, object->id))};
}

LoadedModule loadModule(ExecContext &context, int dbid, int id)
{
    auto &catalog = context.session.catalog();
    const auto database = catalog.databaseById(dbid);
    const auto object = database ? catalog.objectById(*database, id) : std::nullopt;
    if (!object)
        throw errors::internalError(QStringLiteral("module %1 of database %2 is gone").arg(id).arg(dbid));
    return LoadedModule{*database, *object, parsedModule(catalog.moduleText(*database, id))};
}

} // namespace tsql::executor
