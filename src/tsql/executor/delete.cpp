// DELETE [FROM] t [FROM ... JOIN ...] [WHERE] and TRUNCATE TABLE. With a
// second FROM the rows to delete are chosen by rowid from the joined query.
#include "tsql/executor/statements.h"

#include "tsql/executor/constraints.h"
#include "tsql/executor/cursor_set.h"
#include "tsql/executor/dml_translation.h"
#include "tsql/executor/target_source.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/trigger_firing.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/schema_errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

DeleteSql translateDelete(ExecContext &context, Translator &translator, const ast::DeleteStatement &statement)
{
    if (statement.top)
        throw errors::statementNotSupported(QStringLiteral("TOP"));
    Scope scope;
    QStringList from;
    for (const auto &entry : statement.from)
        from << translator.fromSource(*entry, scope);
    const ast::TableSource *target = findTargetSource(statement.from, statement.target);
    const catalog::TableInfo *table = nullptr;
    QString alias;
    if (target) {
        const QString written = storage::nameKey(target->alias.isEmpty() ? target->name.name : target->alias);
        for (const auto &source : scope.sources)
            if (storage::nameKey(source.name) == written) {
                table = source.table;
                alias = source.sqlAlias;
            }
    } else {
        table = &translator.table(statement.target);
        Source source{statement.target.name, translator.newAlias(), table->columns, table};
        alias = source.sqlAlias;
        scope.sources.push_back(source);
        from << table->sqliteName() + QStringLiteral(" AS ") + quoteName(alias);
    }
    if (!table || table->system || table->object.xtype != QLatin1String("U"))
        throw errors::statementNotSupported(QStringLiteral("DELETE from a view"));

    const QString where = !statement.currentOf.isEmpty() ? currentRowCondition(context, statement.currentOf, *table, alias)
                          : statement.where             ? translator.condition(*statement.where, &scope)
                                                        : QString();
    DeleteSql result{table, {}, {}};
    // The rows to delete as a query (also the triggers' deleted table).
    result.targetRows = QStringLiteral("SELECT %1.rowid FROM %2%3")
                            .arg(quoteName(alias), from.join(QStringLiteral(", ")),
                                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    if (statement.from.empty()) {
        result.sql = QStringLiteral("DELETE FROM %1 AS %2").arg(table->sqliteName(), quoteName(alias));
        if (!where.isEmpty())
            result.sql += QStringLiteral(" WHERE ") + where;
    } else {
        result.sql = QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)").arg(table->sqliteName(), result.targetRows);
    }
    return result;
}

void runDelete(ExecContext &context, const ast::DeleteStatement &statement)
{
    Translator translator(context);
    const DeleteSql remove = translateDelete(context, translator, statement);
    if (translator.usesProcesses())
        context.session.refreshProcesses();
    auto &connection = context.session.connection();
    context.rowsAffected(runWithTriggers(context, {*remove.table, TriggerEvent::Delete, remove.targetRows, {}, statement.output.get()}, [&] {
        auto &run = connection.cached(remove.sql);
        context.bind(run);
        run.run();
        return connection.changes();
    }));
}

void runTruncateTable(ExecContext &context, const ast::TruncateTableStatement &statement)
{
    Translator translator(context);
    const auto database = translator.databaseOf(statement.table);
    const auto table = context.session.catalog().table(database, statement.table.name,
                                                       catalog::OnMissing::ReturnNothing);
    if (!table || table->system || table->object.xtype != QLatin1String("U"))
        throw errors::truncateObjectMissing(statement.table.name);
    if (!referencingForeignKey(context, *table).isEmpty())
        throw errors::truncateReferenced(statement.table.name);
    auto &connection = context.session.connection();
    connection.transaction([&] {
        connection.exec(QStringLiteral("DELETE FROM %1").arg(table->sqliteName()));
        auto &reset = connection.cached(
            QStringLiteral("UPDATE %1.nv_columns SET ident_current = NULL WHERE id = ?").arg(quoteName(table->schema)));
        reset.bindInt(1, table->object.id);
        reset.run();
    });
}

} // namespace tsql::executor
