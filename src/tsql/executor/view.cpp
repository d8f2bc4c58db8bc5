// CREATE/ALTER VIEW: the SELECT is checked by translating it,
// kept as module text, and its result columns recorded in the catalogue,
// where they stay until the view is altered or refreshed (sp_refreshview).
#include "tsql/executor/statements.h"

#include "tsql/executor/module_store.h"
#include "tsql/executor/view.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/parser/parse_cache.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

// The view's result columns as its query yields them now.
std::vector<catalog::ColumnInfo> viewColumns(ExecContext &context, const ast::CreateViewStatement &statement,
                                             const catalog::DatabaseInfo &database)
{
    Translator translator(context);
    translator.setDefaultDatabase(database);
    const TranslatedQuery body = translator.query(*statement.query, nullptr);
    std::vector<catalog::ColumnInfo> columns;
    for (size_t i = 0; i < body.columns.size(); ++i) {
        catalog::ColumnInfo column;
        column.colid = int(i) + 1;
        column.name = i < size_t(statement.columns.size()) ? statement.columns[int(i)] : body.columns[i].name;
        column.type = body.types[i];
        column.nullable = body.columns[i].nullable;
        if (column.name.isEmpty())
            throw errors::viewColumnWithoutName(int(i) + 1);
        columns.push_back(column);
    }
    return columns;
}

void writeColumns(ExecContext &context, const catalog::DatabaseInfo &database, const catalog::ObjectInfo &object,
                  const std::vector<catalog::ColumnInfo> &columns)
{
    catalog::TableInfo view;
    view.database = database;
    view.schema = context.session.catalog().schemaOf(database);
    view.object = object;
    context.session.connection().exec(
        QStringLiteral("DELETE FROM %1.nv_columns WHERE id = %2").arg(quoteName(view.schema)).arg(object.id));
    for (const auto &column : columns)
        insertColumnRow(context, view, column);
}

} // namespace

void runCreateView(ExecContext &context, const ast::CreateViewStatement &statement)
{
    Translator translator(context);
    const auto &name = statement.header.name;
    const auto database = translator.databaseOf(name);
    const auto columns = viewColumns(context, statement, database);
    auto &catalog = context.session.catalog();
    const auto existing = catalog.object(database, name.name);
    const bool alter = statement.header.action != ast::ModuleAction::Create;
    if (existing && !alter)
        throw errors::objectExists(name.name);
    if (!existing && statement.header.action == ast::ModuleAction::Alter)
        throw errors::invalidObject(name.name);

    auto &connection = context.session.connection();
    connection.transaction([&] {
        const int id = writeModule(context, database, existing, name.name, QStringLiteral("V"), 0,
                                   statement.header.sourceText);
        writeColumns(context, database, {id, name.name, QStringLiteral("V"), 0}, columns);
    });
}

void refreshView(ExecContext &context, const catalog::DatabaseInfo &database, const catalog::ObjectInfo &view)
{
    const auto batch = parsedBatch(context.session.catalog().moduleText(database, view.id));
    const auto *create =
        batch->statements.empty() ? nullptr : batch->statements.front()->as<ast::CreateViewStatement>();
    if (!create)
        throw errors::invalidObject(view.name);
    const auto columns = viewColumns(context, *create, database);
    context.session.connection().transaction([&] { writeColumns(context, database, view, columns); });
}

} // namespace tsql::executor
