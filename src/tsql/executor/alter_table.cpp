// ALTER TABLE: ADD columns and constraints, ALTER COLUMN (table rebuilt with
// the data converted; a value that does not convert or fit leaves it as it
// was), DROP COLUMN (5074/4922 while an index or constraint uses it), DROP
// CONSTRAINT, CHECK|NOCHECK CONSTRAINT and ENABLE|DISABLE TRIGGER.
#include "tsql/executor/statements.h"

#include "tsql/executor/constraints.h"
#include "tsql/executor/duplicate_key.h"
#include "tsql/executor/error_chain.h"
#include "tsql/executor/column_values.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/trigger_state.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::nameKey;
using storage::quoteName;
using storage::quoteString;

namespace {

// 5074 calls a plain index an index, a constraint's index an object.
QString dependentKind(const catalog::IndexInfo &index)
{
    return index.kind == QLatin1String("IX") ? QStringLiteral("index") : QStringLiteral("object");
}

bool hasRows(ExecContext &context, const catalog::TableInfo &table)
{
    auto &select = context.session.connection().cached(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(table.sqliteName()));
    select.step();
    const bool rows = select.integer(0) != 0;
    select.reset();
    return rows;
}

QString sqliteLiteral(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    case QMetaType::QByteArray:
        return QStringLiteral("X'%1'").arg(QString::fromLatin1(value.toByteArray().toHex()));
    default:
        return quoteString(value.toString());
    }
}

int nextColid(const catalog::TableInfo &table)
{
    int colid = 0;
    for (const auto &column : table.columns)
        colid = std::max(colid, column.colid);
    return colid + 1;
}

void addColumn(ExecContext &context, catalog::TableInfo &table, const ast::ColumnDef &definition)
{
    if (table.findColumn(definition.name))
        throw errors::duplicateColumnName(definition.name, table.object.name);
    const ColumnDefinition resolved = resolveColumn(context, definition, table.object.name, nextColid(table), false);
    const catalog::ColumnInfo &column = resolved.column;
    const bool rows = hasRows(context, table);
    if (!column.nullable && column.defaultText.isEmpty() && !column.identity && rows)
        throw errors::addNotNullColumn(column.name, table.object.name);
    insertColumnRow(context, table, column);
    auto &connection = context.session.connection();
    catalog::ColumnInfo declared = column;
    const auto *defaultConstraint = definition.defaultConstraint();
    const bool fillRows = rows && !column.defaultText.isEmpty()
                          && (!column.nullable || (defaultConstraint && !defaultConstraint->options.empty()));
    if (column.identity || !fillRows) {
        declared.nullable = column.nullable || column.identity;
        connection.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table.sqliteName(), columnDeclaration(declared)));
    } else {
        // NOT NULL, or WITH VALUES, with a default: existing rows take the default's value.
        Translator translator(context);
        auto &select = connection.cached(QStringLiteral("SELECT ") + defaultExpression(translator, column));
        context.bind(select);
        select.step();
        const QVariant value = select.value(0);
        select.reset();
        if (value.isNull() && !column.nullable)
            throw errors::nullNotAllowed(column.name,
                                         table.database.name + QStringLiteral(".dbo.") + table.object.name,
                                         QStringLiteral("ALTER TABLE"));
        connection.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 DEFAULT %3")
                            .arg(table.sqliteName(), columnDeclaration(column), sqliteLiteral(value)));
    }
    if (column.identity && rows) {
        connection.exec(QStringLiteral("UPDATE %1 AS t SET %2 = (SELECT %3 + (count(*) - 1) * %4 FROM %1 AS o "
                                       "WHERE o.rowid <= t.rowid)")
                            .arg(table.sqliteName(), quoteName(column.name))
                            .arg(column.identitySeed)
                            .arg(column.identityIncrement));
        connection.exec(QStringLiteral("UPDATE %1.nv_columns SET ident_current = (SELECT max(%2) FROM %3) "
                                       "WHERE id = %4 AND colid = %5")
                            .arg(quoteName(table.schema), quoteName(column.name), table.sqliteName())
                            .arg(table.object.id)
                            .arg(column.colid));
    }
    table = reloadTable(context, table);
    for (const auto &constraint : definition.constraints)
        if (constraint.kind != ast::Constraint::Kind::Default)
            addConstraint(context, table, constraint, column.name);
}

// What SQL Server allows on a column others use: an index (not a primary key)
// or UNIQUE constraint takes a wider varchar/nvarchar/varbinary, a CHECK any
// new length of one, a DEFAULT a new length, precision or scale; a foreign
// key nothing. Anything else: 5074 for each user, then 4922.
void checkAlterColumnDependents(ExecContext &context, const catalog::TableInfo &table, const catalog::ColumnInfo &old,
                                const SqlType &type)
{
    const bool sameType = old.type.id == type.id;
    const bool variable = sameType && (type.id == TypeId::VarChar || type.id == TypeId::NVarChar
                                       || type.id == TypeId::VarBinary);
    const bool wider = variable && (type.isMax() || (!old.type.isMax() && type.length >= old.type.length));
    std::vector<Error> dependents;
    for (const auto &index : table.indexes) {
        const bool uses =
            std::any_of(index.keys.begin(), index.keys.end(), [&](int key) { return std::abs(key) == old.colid; });
        if (!uses || (wider && index.kind != QLatin1String("PK")))
            continue;
        dependents.push_back(errors::dependentOnColumn(index.name, old.name, dependentKind(index)));
    }
    if (!old.defaultName.isEmpty() && !sameType)
        dependents.push_back(errors::dependentOnColumn(old.defaultName, old.name));
    for (const auto &[name, foreignKey] : constraintsOnColumn(context, table, old.colid))
        if (foreignKey || !variable)
            dependents.push_back(errors::dependentOnColumn(name, old.name));
    if (!dependents.empty()) {
        dependents.push_back(errors::columnAccessed(QStringLiteral("ALTER TABLE ALTER COLUMN"), old.name));
        throw ErrorChain{dependents};
    }
}

bool sameDefinition(const catalog::ColumnInfo &old, const catalog::ColumnInfo &column)
{
    return old.type.id == column.type.id && old.type.xtype == column.type.xtype
           && old.type.length == column.type.length && old.type.precision == column.type.precision
           && old.type.scale == column.type.scale && old.nullable == column.nullable;
}

void alterColumn(ExecContext &context, catalog::TableInfo &table, const ast::ColumnDef &definition)
{
    const auto *old = table.findColumn(definition.name);
    if (!old)
        throw errors::columnNotInTable(QStringLiteral("ALTER TABLE ALTER COLUMN"), definition.name, table.object.name);
    ColumnDefinition resolved = resolveColumn(context, definition, table.object.name, old->colid, false);
    catalog::ColumnInfo column = resolved.column;
    checkAlterColumnDependents(context, table, *old, column.type);
    // The column as it is: nothing to store again (guarded update steps send
    // thousands of these).
    if (sameDefinition(*old, column))
        return;
    column.name = old->name;
    column.identity = old->identity;
    column.identitySeed = old->identitySeed;
    column.identityIncrement = old->identityIncrement;
    column.defaultId = old->defaultId;
    column.defaultName = old->defaultName;
    column.defaultText = old->defaultText;

    std::vector<catalog::ColumnInfo> columns;
    QStringList sources;
    for (const auto &existing : table.columns) {
        if (existing.colid == column.colid) {
            columns.push_back(column);
            sources << storeExpression({quoteName(existing.name), existing.type, true, {}}, column);
        } else {
            columns.push_back(existing);
            sources << quoteName(existing.name);
        }
    }
    try {
        rebuildTable(context, table, columns, sources);
    } catch (const storage::SqliteError &error) {
        throw dataChangeError(context, table, error, QStringLiteral("UPDATE"), [] {});
    }
    updateColumnRow(context, table, column);
}

void dropColumn(ExecContext &context, catalog::TableInfo &table, const QString &name)
{
    const auto *column = table.findColumn(name);
    if (!column)
        throw errors::columnNotInTable(QStringLiteral("ALTER TABLE DROP COLUMN"), name, table.object.name);
    std::vector<Error> dependents;
    for (const auto &index : table.indexes)
        if (std::any_of(index.keys.begin(), index.keys.end(), [&](int key) { return std::abs(key) == column->colid; }))
            dependents.push_back(errors::dependentOnColumn(index.name, column->name, dependentKind(index)));
    if (!column->defaultName.isEmpty())
        dependents.push_back(errors::dependentOnColumn(column->defaultName, column->name));
    for (const auto &constraint : constraintsOnColumn(context, table, column->colid))
        dependents.push_back(errors::dependentOnColumn(constraint.first, column->name));
    if (!dependents.empty()) {
        dependents.push_back(errors::columnAccessed(QStringLiteral("ALTER TABLE DROP COLUMN"), column->name));
        throw ErrorChain{dependents};
    }
    auto &connection = context.session.connection();
    connection.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table.sqliteName(), quoteName(column->name)));
    connection.exec(QStringLiteral("DELETE FROM %1.nv_columns WHERE id = %2 AND colid = %3")
                        .arg(quoteName(table.schema))
                        .arg(table.object.id)
                        .arg(column->colid));
    table = reloadTable(context, table);
}

void dropConstraint(ExecContext &context, catalog::TableInfo &table, const QString &name)
{
    const auto object = context.session.catalog().object(table.database, name);
    if (!object || object->parent != table.object.id)
        throw ErrorChain{{errors::notAConstraint(name), errors::couldNotDropConstraint()}};
    auto &connection = context.session.connection();
    for (const auto &index : table.indexes)
        if (index.constraintId == object->id) {
            dropIndex(context, table, index);
            table = reloadTable(context, table);
            return;
        }
    if (object->xtype == QLatin1String("C") || object->xtype == QLatin1String("F"))
        dropCheckOrForeignKey(context, table.database, object->id);
    if (object->xtype == QLatin1String("D"))
        connection.exec(QStringLiteral("UPDATE %1.nv_columns SET default_id = 0, default_text = NULL WHERE default_id = %2")
                            .arg(quoteName(table.schema))
                            .arg(object->id));
    connection.exec(
        QStringLiteral("DELETE FROM %1.nv_objects WHERE id = %2").arg(quoteName(table.schema)).arg(object->id));
    table = reloadTable(context, table);
}

} // namespace

void runAlterTable(ExecContext &context, const ast::AlterTableStatement &statement)
{
    Translator translator(context);
    catalog::TableInfo table = translator.table(statement.table);
    if (table.system || table.object.xtype != QLatin1String("U"))
        throw errors::invalidObject(statement.table.name);
    using A = ast::AlterTableStatement::Action;
    using Check = ast::AlterTableStatement::Check;
    context.session.connection().transaction([&] {
        switch (statement.action) {
        case A::Add:
            for (const auto &column : statement.columns)
                addColumn(context, table, column);
            for (const auto &constraint : statement.constraints)
                addConstraint(context, table, constraint, QString(), statement.withCheck != Check::NoCheck);
            break;
        case A::AlterColumn:
            alterColumn(context, table, statement.columns.front());
            break;
        case A::Drop:
            for (const auto &drop : statement.drops) {
                if (drop.column)
                    dropColumn(context, table, drop.name);
                else
                    dropConstraint(context, table, drop.name);
            }
            break;
        case A::CheckConstraints:
            setConstraintsEnabled(context, table, statement.names, statement.enableConstraints,
                                  statement.withCheck == Check::Check);
            break;
        case A::EnableTrigger:
        case A::DisableTrigger:
            setTriggersEnabled(context, table, statement.names, statement.action == A::EnableTrigger);
            break;
        case A::LockEscalation:
            // Writers lock the whole data folder: there is nothing to escalate.
            break;
        }
    });
}

} // namespace tsql::executor
