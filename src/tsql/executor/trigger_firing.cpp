// Firing AFTER triggers: the table's triggers found through the catalogue
// (their parsed text cached), inserted/deleted captured by rowid into the
// session's temp schema, each body run once per statement.
#include "tsql/executor/trigger_firing.h"

#include "tsql/engine/session_state.h"
#include "tsql/executor/module_call.h"
#include "tsql/executor/module_store.h"
#include "tsql/executor/output_clause.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/query_errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <QHash>

namespace tsql::executor {

using storage::quoteName;

namespace {

using TriggerPtr = std::shared_ptr<const ast::CreateTriggerStatement>;

// Parsed trigger by its module text; a changed text is parsed anew.
TriggerPtr parsedTrigger(const QString &text)
{
    auto trigger = std::dynamic_pointer_cast<const ast::CreateTriggerStatement>(parsedModule(text));
    Q_ASSERT(trigger);
    return trigger;
}

bool firesOn(const ast::CreateTriggerStatement &trigger, TriggerEvent event)
{
    switch (event) {
    case TriggerEvent::Insert: return trigger.onInsert;
    case TriggerEvent::Update: return trigger.onUpdate;
    case TriggerEvent::Delete: return trigger.onDelete;
    }
    return false;
}

std::vector<TriggerPtr> triggersFor(ExecContext &context, const catalog::TableInfo &table, TriggerEvent event)
{
    std::vector<TriggerPtr> triggers;
    for (const QString &text : context.session.catalog().triggerTexts(table.database, table.object.id)) {
        TriggerPtr trigger = parsedTrigger(text);
        // A trigger's own changes do not fire it again (RECURSIVE_TRIGGERS off).
        const bool running = context.trigger && context.trigger->trigger == trigger.get();
        if (firesOn(*trigger, event) && !running)
            triggers.push_back(std::move(trigger));
    }
    return triggers;
}

// A capture table in the temp schema with the table's columns plus the
// source rowid; one per nesting level and column layout, emptied before use.
catalog::TableInfo captureTable(ExecContext &context, const catalog::TableInfo &table, const QString &role)
{
    QStringList declarations{QStringLiteral("nv_rowid INTEGER")};
    catalog::TableInfo capture;
    capture.database = catalog::Catalog::tempdb();
    capture.schema = QStringLiteral("temp");
    for (catalog::ColumnInfo column : table.columns) {
        column.nullable = true;
        column.identity = false;
        column.defaultId = 0;
        column.defaultName.clear();
        column.defaultText.clear();
        declarations << quoteName(column.name) + QLatin1Char(' ') + column.type.sqliteDeclaration();
        capture.columns.push_back(std::move(column));
    }
    const QString layout = declarations.join(QStringLiteral(", "));
    capture.object.name =
        QStringLiteral("nv_%1_%2_%3").arg(role).arg(context.session.modules.nestLevel).arg(qHash(layout), 0, 16);
    capture.object.xtype = QStringLiteral("U");
    auto &connection = context.session.connection();
    connection.cached(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(quoteName(capture.object.name), layout))
        .run();
    connection.cached(QStringLiteral("DELETE FROM %1").arg(capture.sqliteName())).run();
    return capture;
}

QString columnList(const catalog::TableInfo &table)
{
    QStringList names;
    for (const auto &column : table.columns)
        names << quoteName(column.name);
    return names.join(QStringLiteral(", "));
}

// Copies the table's rows chosen by rowSelect (a SELECT of rowids) into capture.
void copyRows(ExecContext &context, const catalog::TableInfo &table, const catalog::TableInfo &capture,
              const QString &rowSelect, const std::map<QString, QVariant> &internal = {})
{
    const QString columns = columnList(table);
    auto &copy = context.session.connection().cached(
        QStringLiteral("INSERT INTO %1 (nv_rowid, %2) SELECT rowid, %2 FROM %3 WHERE rowid IN (%4)")
            .arg(capture.sqliteName(), columns, table.sqliteName(), rowSelect));
    context.bind(copy, internal);
    copy.run();
}

// One run of a trigger body in its own call (variables, nesting level); any
// error in it ends the batch.
void fire(ExecContext &context, const ast::CreateTriggerStatement &trigger, const catalog::TableInfo &inserted,
          const catalog::TableInfo &deleted, const QStringList &columns, qint64 count)
{
    const TriggerFiring firing{&trigger, columns};
    ModuleCall call(context, trigger.header.name.name);
    call.tables().bind(QStringLiteral("inserted"), inserted, false);
    call.tables().bind(QStringLiteral("deleted"), deleted, false);
    call.context().trigger = &firing;
    context.session.settings.rowCount = count;
    runStatements(call.context(), trigger.body);
}

} // namespace

qint64 runWithTriggers(ExecContext &context, const DataChange &change, const std::function<qint64()> &statement)
{
    const auto triggers = triggersFor(context, change.table, change.event);
    if (triggers.empty() && !change.output)
        return statement();
    if (change.output && !change.output->into && !triggers.empty())
        throw errors::outputWithTriggers(change.table.object.name);

    qint64 count = 0;
    auto &connection = context.session.connection();
    // The statement and its triggers as one unit. A ROLLBACK inside a trigger
    // ends the transaction, savepoint included: nothing is left to release.
    // Without a user transaction the statement's own one counts in
    // @@TRANCOUNT while the triggers run. A trigger that ends the transaction
    // (ROLLBACK or COMMIT) ends the batch with 3609 when it returns.
    const storage::Unit unit = connection.beginUnit(QStringLiteral("nv_trigger"));
    int &tranCount = context.session.settings.tranCount;
    const bool statementTransaction = tranCount == 0;
    const auto endStatementTransaction = [&] {
        if (statementTransaction && tranCount > 0)
            --tranCount;
    };
    try {
        const catalog::TableInfo inserted = captureTable(context, change.table, QStringLiteral("inserted"));
        const catalog::TableInfo deleted = captureTable(context, change.table, QStringLiteral("deleted"));
        qint64 lastRowid = 0;
        if (change.event == TriggerEvent::Insert) {
            auto &last = connection.cached(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1")
                                               .arg(change.table.sqliteName()));
            last.step();
            lastRowid = last.integer(0);
            last.reset();
        } else {
            copyRows(context, change.table, deleted, change.targetRows);
        }
        count = statement();
        if (change.event == TriggerEvent::Insert)
            copyRows(context, change.table, inserted, QStringLiteral("SELECT rowid FROM %1 WHERE rowid > :nv_last")
                                                          .arg(change.table.sqliteName()),
                     {{QStringLiteral("nv_last"), lastRowid}});
        else if (change.event == TriggerEvent::Update)
            copyRows(context, change.table, inserted,
                     QStringLiteral("SELECT nv_rowid FROM %1").arg(deleted.sqliteName()));

        if (change.output)
            runOutput(context, *change.output, change.event != TriggerEvent::Delete ? &inserted : nullptr,
                      change.event != TriggerEvent::Insert ? &deleted : nullptr);

        QStringList columns = change.columns;
        if (change.event == TriggerEvent::Insert)
            for (const auto &column : change.table.columns)
                columns << column.name;
        if (statementTransaction)
            tranCount = 1;
        for (const auto &trigger : triggers) {
            fire(context, *trigger, inserted, deleted, columns, count);
            if (tranCount == 0)
                throw errors::transactionEndedInTrigger();
        }
        endStatementTransaction();
    } catch (...) {
        endStatementTransaction();
        connection.rollbackUnit(unit);
        throw;
    }
    connection.commitUnit(unit);
    return count;
}

} // namespace tsql::executor
