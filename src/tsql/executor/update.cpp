// UPDATE as one SQLite UPDATE. With FROM, a FROM entry that names the target
// (by alias or name) is the target itself: the inner joins around it are
// flattened into SQLite's UPDATE ... FROM ... WHERE.
#include "tsql/executor/statements.h"

#include "tsql/executor/column_values.h"
#include "tsql/executor/cursor_set.h"
#include "tsql/executor/dml_translation.h"
#include "tsql/executor/duplicate_key.h"
#include "tsql/executor/target_source.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/trigger_firing.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

struct UpdatePlan {
    const catalog::TableInfo *table = nullptr;
    QString alias;
    QStringList from;
    std::vector<const ast::Expr *> joins;
};

void addTarget(Translator &translator, Scope &scope, UpdatePlan &plan, const ast::ObjectName &name,
               const QString &written)
{
    plan.table = &translator.table(name);
    Source source{written, translator.newAlias(), plan.table->columns, plan.table};
    plan.alias = source.sqlAlias;
    scope.sources.push_back(source);
}

void flatten(Translator &translator, Scope &scope, UpdatePlan &plan, const ast::TableSource &node,
             const ast::TableSource *target)
{
    if (&node == target) {
        addTarget(translator, scope, plan, node.name, node.alias.isEmpty() ? node.name.name : node.alias);
        return;
    }
    if (!containsSource(node, target)) {
        plan.from << translator.fromSource(node, scope);
        return;
    }
    if (node.joinType != ast::JoinType::Inner && node.joinType != ast::JoinType::Cross)
        throw errors::statementNotSupported(QStringLiteral("OUTER JOIN of the updated table"));
    flatten(translator, scope, plan, *node.left, target);
    flatten(translator, scope, plan, *node.right, target);
    if (node.on)
        plan.joins.push_back(node.on.get());
}

// t_assign of @name = value (137 when @name is not declared).
QString variableAssignment(ExecContext &context, const QString &name, const Fragment &value)
{
    variableType(context, name);
    return QStringLiteral("t_assign(%1, %2, '%3')").arg(storage::quoteString(name), value.sql, value.type.typeSpec());
}

} // namespace

UpdateSql translateUpdate(ExecContext &context, Translator &translator, const ast::UpdateStatement &statement)
{
    if (statement.top)
        throw errors::statementNotSupported(QStringLiteral("TOP"));
    Scope scope;
    UpdatePlan plan;
    const ast::TableSource *target = findTargetSource(statement.from, statement.target);
    if (!target)
        addTarget(translator, scope, plan, statement.target, statement.target.name);
    for (const auto &entry : statement.from)
        flatten(translator, scope, plan, *entry, target);
    const catalog::TableInfo &table = *plan.table;
    if (table.system || table.object.xtype != QLatin1String("U"))
        throw errors::statementNotSupported(QStringLiteral("UPDATE of a view"));

    UpdateSql result{&table, {}, {}, {}};
    // Variables read and set row by row: SET @n = @n + 1 numbers the rows.
    const bool assignsVariables = std::any_of(statement.sets.begin(), statement.sets.end(),
                                              [](const ast::SetClause &set) { return !set.variable.isEmpty(); });
    translator.setLiveVariables(assignsVariables);
    std::vector<std::pair<QString, QString>> assignments; // column, value
    QStringList variables; // SET @v = expr
    for (const auto &set : statement.sets) {
        if (set.column.isEmpty()) {
            variables << variableAssignment(context, set.variable, translator.expression(*set.value, &scope));
            continue;
        }
        const QString name = set.column.last();
        const auto *column = table.findColumn(name);
        if (!column)
            throw errors::invalidColumn(name);
        if (column->identity)
            throw errors::updateIdentity(column->name);
        QString value = set.value->kind() == ast::ExprKind::Default
                            ? defaultExpression(translator, *column)
                            : storeExpression(translator.expression(*set.value, &scope), *column);
        // SET @v = column = expr: the variable takes the value stored.
        if (!set.variable.isEmpty())
            value = variableAssignment(context, set.variable, {value, column->type, true, {}});
        assignments.emplace_back(quoteName(column->name), value);
        result.setColumns << column->name;
    }
    // SQLite sets only columns: the variables are set while the first
    // assignment is evaluated, or a column set to itself.
    if (!variables.isEmpty()) {
        if (assignments.empty())
            assignments.emplace_back(quoteName(table.columns.front().name), quoteName(table.columns.front().name));
        auto &[column, value] = assignments.front();
        value = QStringLiteral("t_last(%1, %2)").arg(variables.join(QStringLiteral(", ")), value);
    }
    QStringList setList;
    for (const auto &[column, value] : assignments)
        setList << column + QStringLiteral(" = ") + value;
    QStringList conditions;
    for (const auto *join : plan.joins)
        conditions << translator.condition(*join, &scope);
    if (statement.where)
        conditions << translator.condition(*statement.where, &scope);
    if (!statement.currentOf.isEmpty())
        conditions << currentRowCondition(context, statement.currentOf, table, plan.alias);

    const QString where = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    const QString from = plan.from.join(QStringLiteral(", "));
    result.sql = QStringLiteral("UPDATE %1 AS %2 SET %3%4%5")
                     .arg(table.sqliteName(), quoteName(plan.alias), setList.join(QStringLiteral(", ")),
                          from.isEmpty() ? QString() : QStringLiteral(" FROM ") + from, where);
    // The same rows as a query, for the triggers' deleted table.
    result.targetRows = QStringLiteral("SELECT %1.rowid FROM %2 AS %1%3%4")
                            .arg(quoteName(plan.alias), table.sqliteName(),
                                 from.isEmpty() ? QString() : QStringLiteral(", ") + from, where);
    return result;
}

void runUpdate(ExecContext &context, const ast::UpdateStatement &statement)
{
    Translator translator(context);
    const UpdateSql update = translateUpdate(context, translator, statement);
    const catalog::TableInfo &table = *update.table;
    const QString &sql = update.sql;
    if (translator.usesProcesses())
        context.session.refreshProcesses();

    auto &connection = context.session.connection();
    qint64 updated = 0;
    auto run = [&] {
        auto &prepared = connection.cached(sql);
        context.bind(prepared);
        prepared.run();
        updated = connection.changes();
    };
    auto statementRun = [&] {
        try {
            run();
        } catch (const storage::SqliteError &error) {
            throw dataChangeError(context, table, error, QStringLiteral("UPDATE"), run);
        }
        return updated;
    };
    context.rowsAffected(
        runWithTriggers(context, {table, TriggerEvent::Update, update.targetRows, update.setColumns, statement.output.get()}, statementRun));
}

} // namespace tsql::executor
