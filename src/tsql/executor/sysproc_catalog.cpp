// Catalogue procedures: sp_refreshview, and those answered by one query each
// (sp_tables, sp_pkeys, sp_fkeys, sp_stored_procedures, sp_helpindex), whose
// queries and result columns are listed in schema/system_procedures.txt.
#include "tsql/executor/system_procedure_runners.h"

#include "tsql/executor/name_text.h"
#include "tsql/executor/view.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/sqlite_db.h"

#include <algorithm>
#include <map>

namespace tsql::executor::sysproc {

namespace {

struct CatalogQuery {
    QString sql;
    int objectParameter = 0; // 1-based; 0 when none
    QString empty;
    std::vector<std::pair<QString, QString>> columns; // name, T-SQL type
};

const std::map<QString, CatalogQuery> &catalogQueries()
{
    static const std::map<QString, CatalogQuery> queries = [] {
        std::map<QString, CatalogQuery> all;
        CatalogQuery *current = nullptr;
        const QStringList lines = storage::resourceText(QStringLiteral("system_procedures.txt")).split(QLatin1Char('\n'));
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QString word = line.section(QLatin1Char(' '), 0, 0);
            const QString rest = line.section(QLatin1Char(' '), 1);
            if (word == QLatin1String("procedure"))
                current = &all[rest];
            else if (word == QLatin1String("sql"))
                current->sql += (current->sql.isEmpty() ? QString() : QStringLiteral(" ")) + rest;
            else if (word == QLatin1String("object"))
                current->objectParameter = rest.toInt();
            else if (word == QLatin1String("empty"))
                current->empty = rest;
            else if (word == QLatin1String("column"))
                current->columns.emplace_back(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
        }
        return all;
    }();
    return queries;
}

} // namespace

// @viewname
int refreshView(ExecContext &context, const ProcedureArguments &arguments)
{
    const QString name = arguments.text(0);
    const auto database = context.session.database();
    const auto view = context.session.catalog().object(database, nameParts(name).last());
    if (!view || view->xtype != QLatin1String("V"))
        throw errors::objectNotFound(name);
    executor::refreshView(context, database, *view);
    return 0;
}

int catalogQuery(ExecContext &context, const ProcedureArguments &arguments)
{
    const CatalogQuery &query = catalogQueries().at(arguments.procedure);
    const auto database = context.session.database();
    std::vector<QVariant> values = arguments.values;
    if (query.objectParameter) {
        const QString name = arguments.text(query.objectParameter - 1);
        const QString object = nameParts(name).last();
        if (!context.session.catalog().object(database, object))
            throw errors::objectNotInDatabase(name, database.name);
        values[size_t(query.objectParameter - 1)] = object;
    }
    QString sql = query.sql;
    sql.replace(QStringLiteral("%s"), storage::quoteName(context.session.schema()));
    sql.replace(QStringLiteral("%d"), storage::quoteString(database.name));
    storage::Statement select(context.session.connection().handle(), sql);
    for (int i = 0; i < select.parameterCount() && i < int(values.size()); ++i)
        select.bind(i + 1, values[size_t(i)]);
    ResultSet rows;
    for (const auto &[name, type] : query.columns)
        rows.columns.push_back(outputColumn(name, *parseTypeSpec(type), true));
    while (select.step()) {
        std::vector<QVariant> row;
        for (int i = 0; i < int(query.columns.size()); ++i)
            row.push_back(select.value(i));
        rows.rows.push_back(std::move(row));
    }
    if (rows.rows.empty() && !query.empty.isEmpty())
        context.info(15472, QString(query.empty).replace(QStringLiteral("%1"), arguments.text(0)));
    else
        context.result(std::move(rows));
    return 0;
}

} // namespace tsql::executor::sysproc
