// CREATE [UNIQUE] [CLUSTERED|NONCLUSTERED] INDEX ... [WITH DROP_EXISTING] and
// DROP INDEX t.i / i ON t.
#include "tsql/executor/statements.h"

#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

namespace tsql::executor {

using storage::nameKey;

namespace {

const catalog::IndexInfo *findIndex(const catalog::TableInfo &table, const QString &name)
{
    for (const auto &index : table.indexes)
        if (nameKey(index.name) == nameKey(name))
            return &index;
    return nullptr;
}

} // namespace

void runCreateIndex(ExecContext &context, const ast::CreateIndexStatement &statement)
{
    Translator translator(context);
    catalog::TableInfo table = translator.table(statement.table);
    if (table.system || table.object.xtype != QLatin1String("U"))
        throw errors::invalidObject(statement.table.name);
    context.session.connection().transaction([&] {
        if (const auto *existing = findIndex(table, statement.name); existing && statement.dropExisting()) {
            dropIndex(context, table, *existing);
            table = reloadTable(context, table);
        } else if (statement.dropExisting()) {
            throw errors::dropExistingIndexMissing(statement.name, table.object.name);
        }
        createIndex(context, table, statement.name, QStringLiteral("IX"), statement.unique,
                    statement.clustering == ast::Clustering::Clustered, statement.columns);
    });
}

void runDropIndex(ExecContext &context, const ast::DropIndexStatement &statement)
{
    Translator translator(context);
    for (const auto &target : statement.indexes) {
        const QString written = target.table.name + QLatin1Char('.') + target.index;
        const auto database = translator.databaseOf(target.table);
        const auto table = context.session.catalog().table(database, target.table.name, catalog::OnMissing::ReturnNothing);
        const auto *index = table ? findIndex(*table, target.index) : nullptr;
        if (!index) {
            if (statement.ifExists)
                continue;
            throw errors::cannotDrop(QStringLiteral("index"), written);
        }
        if (index->kind != QLatin1String("IX"))
            throw errors::explicitDropIndexOfConstraint(
                written, index->kind == QLatin1String("PK") ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE KEY"));
        context.session.connection().transaction([&] { dropIndex(context, *table, *index); });
    }
}

} // namespace tsql::executor
