// INSERT ... VALUES / SELECT / DEFAULT VALUES as one SQLite INSERT: values
// converted to the column types, defaults filled, identity values numbered
// from the table's counter inside the same transaction. Values written as
// literals (signed or not) go to SQLite as bound values, so that INSERTs that
// differ only in them share one compiled statement.
#include "tsql/executor/statements.h"

#include "tsql/executor/column_values.h"
#include "tsql/executor/dml_translation.h"
#include "tsql/executor/duplicate_key.h"
#include "tsql/executor/identity.h"
#include "tsql/executor/insert_exec.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/trigger_firing.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

// The columns given values; with explicit the identity column is one of them.
std::vector<const catalog::ColumnInfo *> targetColumns(const catalog::TableInfo &table,
                                                       const ast::InsertStatement &statement, bool explicitIdentity)
{
    std::vector<const catalog::ColumnInfo *> targets;
    if (statement.columns.isEmpty()) {
        if (explicitIdentity)
            throw errors::identityNeedsColumnList(statement.target.toString());
        for (const auto &column : table.columns)
            if (!column.identity)
                targets.push_back(&column);
        return targets;
    }
    for (const QString &name : statement.columns) {
        const auto *column = table.findColumn(name);
        if (!column)
            throw errors::invalidColumn(name);
        if (column->identity && !explicitIdentity)
            throw errors::explicitIdentityValue(table.object.name);
        targets.push_back(column);
    }
    if (explicitIdentity && std::find(targets.begin(), targets.end(), table.identityColumn()) == targets.end())
        throw errors::identityValueMissing(table.object.name);
    return targets;
}

// Without a column list, a value for every column, the identity one too, is an explicit identity value.
void checkIdentityValue(const catalog::TableInfo &table, const ast::InsertStatement &statement, size_t values)
{
    if (statement.columns.isEmpty() && table.identityColumn() && values == table.columns.size())
        throw errors::identityNeedsColumnList(statement.target.toString());
}

// A literal, or a signed one: bound without changing what the value means.
bool isConstant(const ast::Expr &expr)
{
    if (const auto *unary = expr.as<ast::Unary>())
        return (unary->op == ast::UnaryOp::Minus || unary->op == ast::UnaryOp::Plus)
               && unary->operand->kind() == ast::ExprKind::Literal;
    return expr.kind() == ast::ExprKind::Literal;
}

void checkValueCount(const ast::InsertStatement &statement, size_t values, size_t targets)
{
    if (values == targets)
        return;
    if (statement.columns.isEmpty())
        throw errors::insertValueCountMismatch();
    if (values > targets)
        throw errors::fewerInsertColumnsThanValues();
    throw errors::moreInsertColumnsThanValues();
}

} // namespace

InsertSql translateInsert(ExecContext &context, Translator &translator, const ast::InsertStatement &statement,
                          const StagedRows *staged)
{
    const catalog::TableInfo &table = translator.table(statement.target);
    if (table.system || table.object.xtype != QLatin1String("U"))
        throw errors::statementNotSupported(QStringLiteral("INSERT into a view"));
    const bool explicitIdentity = table.identityColumn() && identityInsertOn(context.session, table);
    if (explicitIdentity && statement.source == ast::InsertStatement::Source::DefaultValues)
        throw errors::identityValueMissing(table.object.name);
    const auto targets = statement.source == ast::InsertStatement::Source::DefaultValues
                             ? std::vector<const catalog::ColumnInfo *>{}
                             : targetColumns(table, statement, explicitIdentity);

    QStringList names;
    for (const auto *column : targets)
        names << quoteName(column->name);
    QStringList extra; // defaults of the columns not given, then the identity
    for (const auto &column : table.columns) {
        if (column.identity || column.defaultText.isEmpty()
            || std::find(targets.begin(), targets.end(), &column) != targets.end())
            continue;
        names << quoteName(column.name);
        extra << defaultExpression(translator, column);
    }
    const catalog::ColumnInfo *identity = explicitIdentity ? nullptr : table.identityColumn();
    QString numbered;
    if (identity) {
        names << quoteName(identity->name);
        numbered = QStringLiteral(":nv_identity + (row_number() OVER ()) * %1").arg(identity->identityIncrement);
    }

    QString sql = QStringLiteral("INSERT INTO %1 (%2) ").arg(table.sqliteName(), names.join(QStringLiteral(", ")));
    std::vector<QVariant> literals;
    using S = ast::InsertStatement::Source;
    if (statement.source == S::Values) {
        QStringList rows;
        for (const auto &row : statement.rows) {
            checkIdentityValue(table, statement, row.size());
            checkValueCount(statement, row.size(), targets.size());
            QStringList cells;
            for (size_t i = 0; i < row.size(); ++i) {
                if (row[i]->kind() == ast::ExprKind::Default) {
                    cells << defaultExpression(translator, *targets[i]);
                    continue;
                }
                translator.setBoundLiterals(isConstant(*row[i]) ? &literals : nullptr);
                cells << storeExpression(translator.expression(*row[i], nullptr), *targets[i]);
                translator.setBoundLiterals(nullptr);
            }
            rows << QLatin1Char('(') + (cells + extra).join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (rows.size() == 1 && identity) {
            rows.front().chop(1);
            rows.front() += (targets.empty() && extra.isEmpty() ? QString() : QStringLiteral(", "))
                            + QStringLiteral(":nv_identity + %1)").arg(identity->identityIncrement);
            sql += QStringLiteral("VALUES ") + rows.front();
        } else if (identity) {
            sql += QStringLiteral("SELECT *, %1 FROM (VALUES %2)").arg(numbered, rows.join(QStringLiteral(", ")));
        } else {
            sql += QStringLiteral("VALUES ") + rows.join(QStringLiteral(", "));
        }
    } else if (statement.source == S::Query || statement.source == S::Execute) {
        // The rows of EXEC are known when it has run.
        if (!staged && statement.source == S::Execute)
            return {&table, {}, explicitIdentity, targets.size(), {}};
        const TranslatedQuery query = staged ? TranslatedQuery{staged->source, {}, {}}
                                             : translator.query(*statement.query, nullptr, true);
        const size_t columns = staged ? staged->columns : query.columns.size();
        checkIdentityValue(table, statement, columns);
        if (staged && columns != targets.size())
            throw errors::insertValueCountMismatch();
        if (columns < targets.size())
            throw errors::selectFewerItemsThanInsert();
        if (columns > targets.size())
            throw errors::selectMoreItemsThanInsert();
        QStringList cells;
        for (size_t i = 0; i < targets.size(); ++i)
            cells << storeExpression({QStringLiteral("q.c%1").arg(i + 1), staged ? targets[i]->type : query.types[i],
                                      true, {}},
                                     *targets[i]);
        cells += extra;
        if (identity)
            cells << numbered;
        sql += QStringLiteral("SELECT %1 FROM (%2) AS q").arg(cells.join(QStringLiteral(", ")), query.sql);
    } else {
        if (identity)
            extra << QStringLiteral(":nv_identity + %1").arg(identity->identityIncrement);
        sql = extra.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table.sqliteName())
                              : sql + QStringLiteral("VALUES (%1)").arg(extra.join(QStringLiteral(", ")));
    }
    return {&table, sql, explicitIdentity, targets.size(), std::move(literals)};
}

void runInsert(ExecContext &context, const ast::InsertStatement &statement)
{
    Translator translator(context);
    std::optional<StagedRows> staged;
    if (statement.source == ast::InsertStatement::Source::Execute) {
        // The target is resolved before the procedure runs (208, 207 first).
        const size_t values = translateInsert(context, translator, statement).values;
        staged = stageExecuteRows(context, *statement.execute, values);
    }
    const InsertSql insertSql = translateInsert(context, translator, statement, staged ? &*staged : nullptr);
    const catalog::TableInfo &table = *insertSql.table;
    const QString &sql = insertSql.sql;
    const bool explicitIdentity = insertSql.explicitIdentity;
    if (translator.usesProcesses())
        context.session.refreshProcesses();

    auto &connection = context.session.connection();
    qint64 inserted = 0;
    auto run = [&] {
        IdentityCounter counter;
        counter.load(context, table);
        const qint64 rowidBefore = explicitIdentity ? lastRowid(context, table) : 0;
        auto &insert = connection.cached(sql);
        context.bind(insert, {{QStringLiteral("nv_identity"), counter.base}}, insertSql.literals);
        insert.run();
        inserted = connection.changes();
        if (explicitIdentity)
            raiseCurrentIdentity(context, table, rowidBefore);
        else
            counter.advance(context, table, inserted);
    };
    auto statementRun = [&] {
        try {
            if (table.identityColumn())
                connection.transaction(run);
            else
                run();
        } catch (const storage::SqliteError &error) {
            throw dataChangeError(context, table, error, QStringLiteral("INSERT"), run);
        }
        return inserted;
    };
    context.rowsAffected(runWithTriggers(context, {table, TriggerEvent::Insert, {}, {}, statement.output.get()}, statementRun));
}

} // namespace tsql::executor
