// SELECT: one SQLite query whose rows come back with T-SQL column metadata;
// SELECT ... INTO creates the catalogued table and fills it.
#include "tsql/executor/statements.h"

#include "tsql/executor/identity.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

// The result column that takes over the identity of the one table read:
// selected as it is and once, without a join, GROUP BY or UNION; -1 when none.
int inheritedIdentity(Translator &translator, const ast::Query &query, const catalog::ColumnInfo **identity)
{
    const ast::QueryBlock &block = query.first();
    if (query.terms.size() != 1 || !query.with.empty() || block.from.size() != 1 || !block.groupBy.empty()
        || block.from.front()->kind != ast::TableSource::Kind::Named)
        return -1;
    const ast::TableSource &source = *block.from.front();
    const catalog::TableInfo &table = translator.table(source.name);
    *identity = table.identityColumn();
    if (!*identity)
        return -1;
    const QString exposed = source.alias.isEmpty() ? source.name.name : source.alias;
    int position = 0;
    int found = -1;
    int uses = 0;
    for (const auto &item : block.items) {
        if (item.kind == ast::SelectItem::Kind::Star) {
            const auto *star = item.expr->as<ast::Star>();
            if (star && !star->qualifier.isEmpty() && !storage::sameName(star->qualifier.last(), exposed))
                continue;
            for (const auto &column : table.columns) {
                if (&column == *identity) {
                    found = position;
                    ++uses;
                }
                ++position;
            }
            continue;
        }
        const auto *ref = item.expr->as<ast::ColumnRef>();
        if (ref && storage::sameName(ref->column(), (*identity)->name)) {
            found = position;
            ++uses;
        }
        ++position;
    }
    return uses == 1 ? found : -1;
}

void selectInto(ExecContext &context, Translator &translator, const ast::SelectStatement &statement,
                const TranslatedQuery &query)
{
    const ast::ObjectName &target = *statement.query->first().into;
    const auto database = translator.databaseOf(target);
    const catalog::ColumnInfo *sourceIdentity = nullptr;
    const int identityAt = inheritedIdentity(translator, *statement.query, &sourceIdentity);
    std::vector<catalog::ColumnInfo> columns;
    for (size_t i = 0; i < query.columns.size(); ++i) {
        catalog::ColumnInfo column;
        column.colid = int(i) + 1;
        column.name = query.columns[i].name;
        column.type = query.types[i];
        column.nullable = query.columns[i].nullable;
        if (int(i) == identityAt) {
            column.identity = true;
            column.nullable = false;
            column.identitySeed = sourceIdentity->identitySeed;
            column.identityIncrement = sourceIdentity->identityIncrement;
        }
        if (column.name.isEmpty())
            throw errors::emptyName(5);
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
        if (identityAt >= 0)
            raiseCurrentIdentity(context, table, 0);
    });
    context.rowsAffected(rows);
}

// SELECT @a = x, @b = y FROM ...: each row assigns in turn, so the last row
// wins and no row leaves the variables as they were. Variables are read live,
// so SELECT @s = @s + name accumulates over the rows.
void selectAssign(ExecContext &context, const ast::SelectStatement &statement)
{
    const auto &items = statement.query->first().items;
    for (const auto &item : items)
        if (item.kind != ast::SelectItem::Kind::Assign || statement.query->first().into)
            throw errors::assignmentWithRetrieval();
    Translator translator(context);
    translator.setLiveVariables(true);
    const TranslatedQuery query = translator.query(*statement.query, nullptr);
    if (translator.usesProcesses())
        context.session.refreshProcesses();
    auto &select = context.session.connection().cached(query.sql);
    context.bind(select);
    qint64 count = 0;
    try {
        while (select.step()) {
            ++count;
            for (size_t i = 0; i < items.size(); ++i)
                assignVariable(context, items[i].variable, select.value(int(i)), query.types[i]);
        }
    } catch (const Error &) {
        select.reset();
        throw;
    }
    context.session.settings.rowCount = count;
}

bool assigns(const ast::SelectStatement &statement)
{
    const auto &items = statement.query->first().items;
    return std::any_of(items.begin(), items.end(),
                       [](const ast::SelectItem &item) { return item.kind == ast::SelectItem::Kind::Assign; });
}

} // namespace

void runSelect(ExecContext &context, const ast::SelectStatement &statement)
{
    if (assigns(statement))
        return selectAssign(context, statement);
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
