// CREATE/ALTER VIEW: the SELECT is checked by translating it,
// kept as module text, and its result columns recorded in the catalogue.
#include "tsql/executor/statements.h"

#include "tsql/executor/module_store.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

void runCreateView(ExecContext &context, const ast::CreateViewStatement &statement)
{
    Translator translator(context);
    const auto &name = statement.header.name;
    const auto database = translator.databaseOf(name);
    translator.setDefaultDatabase(database);
    const TranslatedQuery body = translator.query(*statement.query, nullptr);
    auto &catalog = context.session.catalog();
    const auto existing = catalog.object(database, name.name);
    const bool alter = statement.header.action != ast::ModuleAction::Create;
    if (existing && !alter)
        throw errors::objectExists(name.name);
    if (!existing && statement.header.action == ast::ModuleAction::Alter)
        throw errors::invalidObject(name.name);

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
    auto &connection = context.session.connection();
    const QString schema = quoteName(catalog.schemaOf(database));
    connection.transaction([&] {
        if (existing)
            connection.exec(QStringLiteral("DELETE FROM %1.nv_columns WHERE id = %2").arg(schema).arg(existing->id));
        const int id = writeModule(context, database, existing, name.name, QStringLiteral("V"), 0,
                                   statement.header.sourceText);
        catalog::TableInfo view;
        view.database = database;
        view.schema = catalog.schemaOf(database);
        view.object = {id, name.name, QStringLiteral("V"), 0};
        for (const auto &column : columns)
            insertColumnRow(context, view, column);
    });
}

} // namespace tsql::executor
