// SELECT: one SQLite query whose rows come back with T-SQL column metadata;
// SELECT ... INTO creates the catalogued table and fills it.
#include "tsql/executor/statements.h"

#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

void selectInto(ExecContext &context, Translator &translator, const ast::SelectStatement &statement,
                const TranslatedQuery &query)
{
    const ast::ObjectName &target = *statement.query->first().into;
    const auto database = translator.databaseOf(target);
    std::vector<catalog::ColumnInfo> columns;
    for (size_t i = 0; i < query.columns.size(); ++i) {
        catalog::ColumnInfo column;
        column.colid = int(i) + 1;
        column.name = query.columns[i].name;
        column.type = query.types[i];
        column.nullable = true;
        if (column.name.isEmpty())
            throw errors::emptyObjectName();
        columns.push_back(column);
    }
    auto &connection = context.session.connection();
    qint64 rows = 0;
    connection.transaction([&] {
        const catalog::TableInfo table = createTable(context, database, target.name, columns);
        QStringList names;
        for (const auto &column : columns)
            names << storage::quoteName(column.name);
        auto &insert = connection.cached(QStringLiteral("INSERT INTO %1 (%2) %3")
                                             .arg(table.sqliteName(), names.join(QStringLiteral(", ")), query.sql));
        context.bind(insert);
        insert.run();
        rows = connection.changes();
    });
    context.rowsAffected(rows);
}

} // namespace

void runSelect(ExecContext &context, const ast::SelectStatement &statement)
{
    Translator translator(context);
    const TranslatedQuery query = translator.query(*statement.query, nullptr);
    if (translator.usesProcesses())
        context.session.refreshProcesses();
    if (statement.query->first().into) {
        selectInto(context, translator, statement, query);
        return;
    }
    auto &select = context.session.connection().cached(query.sql);
    context.bind(select);
    ResultSet result;
    result.columns = query.columns;
    while (select.step()) {
        std::vector<QVariant> row;
        row.reserve(query.types.size());
        for (size_t i = 0; i < query.types.size(); ++i)
            row.push_back(toClientValue(select.value(int(i)), query.types[i]));
        result.rows.push_back(std::move(row));
    }
    const qint64 count = qint64(result.rows.size());
    context.result(std::move(result));
    context.rowsAffected(count);
}

} // namespace tsql::executor
