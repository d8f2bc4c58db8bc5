// Storing procedure and function text in the catalogue and reading it back
// as a parsed tree. Bodies are not resolved when created: a procedure may
// name a table that does not exist yet.
#include "tsql/executor/module_store.h"

#include "tsql/executor/translator.h"
#include "tsql/parser/parser.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <mutex>
#include <unordered_map>

namespace tsql::executor {

using storage::quoteName;

namespace {

// Parsed module texts shared by every session; a text parses the same anywhere.
std::shared_ptr<const ast::Statement> parsedModule(const QString &text)
{
    static std::mutex mutex;
    static std::unordered_map<QString, std::shared_ptr<const ast::Statement>> parsed;
    {
        std::lock_guard lock(mutex);
        if (const auto it = parsed.find(text); it != parsed.end())
            return it->second;
    }
    ast::Batch batch = parseBatch(text);
    Q_ASSERT(batch.statements.size() == 1);
    std::shared_ptr<const ast::Statement> statement = batch.statements.front();
    std::lock_guard lock(mutex);
    if (parsed.size() > 1000)
        parsed.clear();
    parsed.emplace(text, statement);
    return statement;
}

QString kindName(const QString &xtype)
{
    return xtype == QLatin1String("P") ? QStringLiteral("procedure") : QStringLiteral("function");
}

} // namespace

SqlType parameterType(const ast::ProcedureParameter &parameter, int ordinal)
{
    const auto &spec = parameter.type;
    const auto type = parseType(spec.name, {{spec.arguments.begin(), spec.arguments.end()}, spec.max},
                                LengthDefault::Declaration, ordinal);
    if (!type)
        throw errors::unknownType(ordinal, spec.name);
    return *type;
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

    auto &connection = context.session.connection();
    const QString schema = quoteName(catalog.schemaOf(database));
    if (existing) {
        auto &update = connection.cached(
            QStringLiteral("UPDATE %1.nv_objects SET module = ?, xtype = ? WHERE id = ?").arg(schema));
        update.bindText(1, header.sourceText);
        update.bindText(2, xtype.leftJustified(2));
        update.bindInt(3, existing->id);
        update.run();
        return;
    }
    auto &insert = connection.cached(
        QStringLiteral("INSERT INTO %1.nv_objects (id, name, key, xtype, parent_obj, crdate, uid, module) "
                       "VALUES (?, ?, ?, ?, 0, ?, 1, ?)")
            .arg(schema));
    insert.bindInt(1, catalog.nextObjectId(database));
    insert.bindText(2, header.name.name);
    insert.bindText(3, storage::nameKey(header.name.name));
    insert.bindText(4, xtype.leftJustified(2));
    insert.bindText(5, storage::nowText());
    insert.bindText(6, header.sourceText);
    insert.run();
}

void dropModules(ExecContext &context, const ast::DropModuleStatement &statement)
{
    const bool procedure = statement.type == ast::DropModuleStatement::Type::Procedure;
    Translator translator(context);
    for (const auto &name : statement.names) {
        const auto database = translator.databaseOf(name);
        const auto object = context.session.catalog().object(database, name.name);
        const bool matches = object && (procedure ? object->xtype == QLatin1String("P")
                                                  : QStringList({QStringLiteral("FN"), QStringLiteral("IF"),
                                                                 QStringLiteral("TF")})
                                                        .contains(object->xtype));
        if (!matches) {
            if (statement.ifExists)
                continue;
            throw errors::cannotDrop(procedure ? QStringLiteral("procedure") : QStringLiteral("function"),
                                     name.schema.isEmpty() ? name.name : name.schema + QLatin1Char('.') + name.name);
        }
        auto &drop = context.session.connection().cached(
            QStringLiteral("DELETE FROM %1.nv_objects WHERE id = ?")
                .arg(quoteName(context.session.catalog().schemaOf(database))));
        drop.bindInt(1, object->id);
        drop.run();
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
