// Catalogue rows and SQLite objects of tables, columns, defaults and indexes.
#include "tsql/executor/table_ddl.h"

#include "tsql/executor/constraints.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/duplicate_key.h"
#include "tsql/executor/error_chain.h"
#include "tsql/executor/table_variables.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <QRandomGenerator>

#include <sqlite3.h>

namespace tsql::executor {

using storage::nameKey;
using storage::quoteName;

namespace {

QString schemaOf(ExecContext &context, const catalog::DatabaseInfo &database)
{
    return quoteName(context.session.catalog().schemaOf(database));
}

} // namespace

int insertObject(ExecContext &context, const catalog::DatabaseInfo &database, const QString &name,
                 const QString &xtype, int parent, const QString &module)
{
    auto &catalog = context.session.catalog();
    if (catalog.object(database, name))
        throw errors::objectExists(name);
    const int id = catalog.nextObjectId(database);
    auto &insert = context.session.connection().cached(
        QStringLiteral("INSERT INTO %1.nv_objects (id, name, key, xtype, parent_obj, crdate, uid, module) "
                       "VALUES (?, ?, ?, ?, ?, ?, 1, ?)")
            .arg(schemaOf(context, database)));
    insert.bindInt(1, id);
    insert.bindText(2, name);
    insert.bindText(3, nameKey(name));
    insert.bindText(4, xtype.leftJustified(2, QLatin1Char(' ')));
    insert.bindInt(5, parent);
    insert.bindText(6, storage::nowText());
    if (module.isNull())
        insert.bindNull(7);
    else
        insert.bindText(7, module);
    insert.run();
    return id;
}

namespace {

void deleteObject(ExecContext &context, const catalog::DatabaseInfo &database, int id)
{
    auto &statement = context.session.connection().cached(
        QStringLiteral("DELETE FROM %1.nv_objects WHERE id = ?").arg(schemaOf(context, database)));
    statement.bindInt(1, id);
    statement.run();
}

QString randomHex(int digits)
{
    QString hex;
    while (hex.size() < digits)
        hex += QString::number(QRandomGenerator::global()->generate(), 16).toUpper().rightJustified(8, QLatin1Char('0'));
    return hex.left(digits);
}

} // namespace

QString storedDefinition(const ast::Expr &expr)
{
    // A number, signed or not, in a parenthesis of its own: ((0)), ((-1)).
    const ast::Expr *number = &expr;
    if (const auto *unary = expr.as<ast::Unary>(); unary && unary->op == ast::UnaryOp::Minus)
        number = unary->operand.get();
    const auto *literal = number->as<ast::Literal>();
    const bool numeric = literal
                         && (literal->type == ast::Literal::Type::Integer || literal->type == ast::Literal::Type::Decimal
                             || literal->type == ast::Literal::Type::Float);
    const QString text = expr.toString();
    return numeric ? QStringLiteral("((%1))").arg(text) : QStringLiteral("(%1)").arg(text);
}

QString generatedConstraintName(const QString &prefix, const QString &table, const QString &column)
{
    if (column.isEmpty())
        return QStringLiteral("%1__%2__%3").arg(prefix, table.left(8), randomHex(16));
    return QStringLiteral("%1__%2__%3__%4").arg(prefix, table.left(9), column.left(5), randomHex(8));
}

ColumnDefinition resolveColumn(ExecContext &context, const ast::ColumnDef &definition, const QString &table,
                               int colid, bool keyColumn)
{
    if (definition.computed)
        throw errors::statementNotSupported(QStringLiteral("computed column"));
    const SqlType type = declaredType(definition.type, colid, context.line, context.session.settings.serverVersion);
    ColumnDefinition result;
    auto &column = result.column;
    column.colid = colid;
    column.name = definition.name;
    column.type = type;
    for (const auto &constraint : definition.constraints) {
        if (constraint.kind == ast::Constraint::Kind::PrimaryKey || constraint.kind == ast::Constraint::Kind::Unique) {
            result.keyConstraint = &constraint;
            result.primaryKey = constraint.kind == ast::Constraint::Kind::PrimaryKey;
        }
    }
    if (definition.identity) {
        if (!(type.isInteger() && type.id != TypeId::Bit) && !(type.isExactNumeric() && type.scale == 0))
            throw errors::identityType(definition.name);
        column.identity = true;
        column.identitySeed = definition.identitySeed.isEmpty() ? 1 : definition.identitySeed.toLongLong();
        column.identityIncrement =
            definition.identityIncrement.isEmpty() ? 1 : definition.identityIncrement.toLongLong();
    }
    switch (definition.nullability) {
    case ast::Nullability::NotNull: column.nullable = false; break;
    case ast::Nullability::Null: column.nullable = true; break;
    case ast::Nullability::Unspecified:
        column.nullable = !(definition.identity || keyColumn || result.primaryKey)
                          && context.session.options.ansiNullDefaultOn;
        break;
    }
    if (const auto *constraint = definition.defaultConstraint()) {
        column.defaultName = constraint->name.isEmpty()
                                 ? generatedConstraintName(QStringLiteral("DF"), table, definition.name)
                                 : constraint->name;
        column.defaultText = storedDefinition(*constraint->expr);
    }
    return result;
}

QString columnDeclaration(const catalog::ColumnInfo &column)
{
    QString declaration = quoteName(column.name) + QLatin1Char(' ') + column.type.sqliteDeclaration();
    if (!column.nullable)
        declaration += QStringLiteral(" NOT NULL");
    return declaration;
}

void insertColumnRow(ExecContext &context, const catalog::TableInfo &table, const catalog::ColumnInfo &column)
{
    int defaultId = 0;
    if (!column.defaultName.isEmpty())
        defaultId = insertObject(context, table.database, column.defaultName, QStringLiteral("D"), table.object.id,
                                 column.defaultText);
    const ColumnSizes sizes = columnSizes(column.type);
    auto &insert = context.session.connection().cached(
        QStringLiteral("INSERT INTO %1.nv_columns (id, colid, name, key, typespec, xtype, length, prec, scale, "
                       "isnullable, collation, is_identity, ident_seed, ident_incr, default_id, default_text) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)")
            .arg(quoteName(table.schema)));
    insert.bindInt(1, table.object.id);
    insert.bindInt(2, column.colid);
    insert.bindText(3, column.name);
    insert.bindText(4, nameKey(column.name));
    insert.bindText(5, column.type.typeSpec());
    insert.bindInt(6, column.type.xtype);
    insert.bindInt(7, sizes.length);
    insert.bindInt(8, sizes.prec);
    if (sizes.scale)
        insert.bindInt(9, *sizes.scale);
    if (column.type.isCharacter())
        insert.bindText(11, QStringLiteral("Turkish_CI_AS"));
    insert.bindInt(10, column.nullable ? 1 : 0);
    insert.bindInt(12, column.identity ? 1 : 0);
    if (column.identity) {
        insert.bindInt(13, column.identitySeed);
        insert.bindInt(14, column.identityIncrement);
    }
    insert.bindInt(15, defaultId);
    if (!column.defaultText.isEmpty())
        insert.bindText(16, column.defaultText);
    insert.run();
}

void updateColumnRow(ExecContext &context, const catalog::TableInfo &table, const catalog::ColumnInfo &column)
{
    auto &statement = context.session.connection().cached(
        QStringLiteral("DELETE FROM %1.nv_columns WHERE id = ? AND colid = ?").arg(quoteName(table.schema)));
    statement.bindInt(1, table.object.id);
    statement.bindInt(2, column.colid);
    statement.run();
    catalog::ColumnInfo copy = column;
    const int defaultId = column.defaultId;
    copy.defaultName.clear();
    insertColumnRow(context, table, copy);
    auto &restore = context.session.connection().cached(
        QStringLiteral("UPDATE %1.nv_columns SET default_id = ?, default_text = ? WHERE id = ? AND colid = ?")
            .arg(quoteName(table.schema)));
    restore.bindInt(1, defaultId);
    if (!column.defaultText.isEmpty())
        restore.bindText(2, column.defaultText);
    restore.bindInt(3, table.object.id);
    restore.bindInt(4, column.colid);
    restore.run();
}

void setColumnDefault(ExecContext &context, const catalog::TableInfo &table, const QString &column,
                      const QString &constraintName, const ast::Expr &value)
{
    const auto *info = table.findColumn(column);
    if (!info)
        throw errors::invalidColumn(column);
    const QString text = storedDefinition(value);
    const int id = insertObject(context, table.database, constraintName, QStringLiteral("D"), table.object.id, text);
    auto &update = context.session.connection().cached(
        QStringLiteral("UPDATE %1.nv_columns SET default_id = ?, default_text = ? WHERE id = ? AND colid = ?")
            .arg(quoteName(table.schema)));
    update.bindInt(1, id);
    update.bindText(2, text);
    update.bindInt(3, table.object.id);
    update.bindInt(4, info->colid);
    update.run();
}

catalog::TableInfo createTable(ExecContext &context, const catalog::DatabaseInfo &database, const QString &name,
                               const std::vector<catalog::ColumnInfo> &columns)
{
    for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (nameKey(columns[i].name) == nameKey(columns[j].name))
                throw errors::duplicateColumnName(columns[i].name, name);
    const int id = insertObject(context, database, name, QStringLiteral("U"), 0);
    catalog::TableInfo table;
    table.database = database;
    table.schema = context.session.catalog().schemaOf(database);
    table.object = {id, name, QStringLiteral("U"), 0};
    QStringList declarations;
    for (const auto &column : columns) {
        insertColumnRow(context, table, column);
        declarations << columnDeclaration(column);
    }
    context.session.connection().exec(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(table.sqliteName(), declarations.join(QStringLiteral(", "))));
    catalog::TableInfo created = reloadTable(context, table);
    // A #table made in a procedure, trigger or dynamic SQL ends with it (a ##table with the session).
    const bool local = name.startsWith(QLatin1Char('#')) && !name.startsWith(QStringLiteral("##"));
    if (local && context.session.modules.nestLevel > 0 && context.localTables)
        context.localTables->dropAtEnd(created);
    return created;
}

catalog::TableInfo reloadTable(ExecContext &context, const catalog::TableInfo &table)
{
    return context.session.catalog().tableById(table.database, table.object.id);
}

QString sqliteIndexName(const catalog::TableInfo &table, int indid)
{
    return QStringLiteral("nvx_%1_%2").arg(table.object.id).arg(indid);
}

QString indexDefinition(const catalog::TableInfo &table, const catalog::IndexInfo &index)
{
    QStringList keys;
    QStringList nullKeys;  // a NULL counts as a value
    QStringList nullTests;
    for (const int key : index.keys) {
        for (const auto &column : table.columns) {
            if (column.colid != std::abs(key))
                continue;
            const QString name = quoteName(column.name);
            keys << name + (key < 0 ? QStringLiteral(" DESC") : QString());
            if (!column.nullable) {
                nullKeys << name;
                continue;
            }
            nullKeys << QStringLiteral("(%1 IS NULL)").arg(name)
                     << QStringLiteral("ifnull(%1, 0)%2")
                            .arg(name, column.type.isCharacter() ? QStringLiteral(" COLLATE TURKISH_CI_AS") : QString());
            nullTests << name + QStringLiteral(" IS NULL");
        }
    }
    QString sql = QStringLiteral("CREATE %1INDEX %2.%3 ON %4 (%5)")
                      .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteName(table.schema),
                           quoteName(sqliteIndexName(table, index.indid)), quoteName(table.object.name),
                           keys.join(QStringLiteral(", ")));
    // SQLite's unique index takes any number of NULL keys, SQL Server's one:
    // a second one over the rows whose key holds a NULL keeps those unique.
    if (index.unique && !nullTests.isEmpty())
        sql += QStringLiteral("; CREATE UNIQUE INDEX %1.%2 ON %3 (%4) WHERE %5")
                   .arg(quoteName(table.schema), quoteName(sqliteIndexName(table, index.indid) + kNullIndexSuffix),
                        quoteName(table.object.name), nullKeys.join(QStringLiteral(", ")),
                        nullTests.join(QStringLiteral(" OR ")));
    return sql;
}

void createIndex(ExecContext &context, catalog::TableInfo &table, const QString &name, const QString &kind,
                 bool unique, bool clustered, const std::vector<ast::IndexColumn> &columns)
{
    const bool constraint = kind != QLatin1String("IX");
    for (const auto &index : table.indexes) {
        if (!constraint && nameKey(index.name) == nameKey(name))
            throw errors::indexExists(name, table.object.name);
        if (kind == QLatin1String("PK") && index.kind == QLatin1String("PK"))
            throw ErrorChain{{errors::primaryKeyExists(table.object.name), errors::couldNotCreateConstraint()}};
    }
    catalog::IndexInfo index;
    index.name = name;
    index.kind = kind;
    index.unique = unique;
    index.clustered = clustered;
    for (const auto &key : columns) {
        const auto *column = table.findColumn(key.name);
        if (!column)
            throw errors::columnNotInTarget(key.name);
        if (kind == QLatin1String("PK") && column->nullable)
            throw ErrorChain{{errors::nullablePrimaryKey(table.object.name), errors::couldNotCreateConstraint()}};
        index.keys.push_back(key.descending ? -column->colid : column->colid);
    }
    int indid = 1;
    const bool clusteredTaken = std::any_of(table.indexes.begin(), table.indexes.end(),
                                            [](const auto &i) { return i.indid == 1; });
    if (!clustered || clusteredTaken) {
        indid = 2;
        for (const auto &existing : table.indexes)
            indid = std::max(indid, existing.indid + 1);
        index.clustered = false;
    }
    index.indid = indid;
    if (constraint)
        index.constraintId = insertObject(context, table.database, name, kind, table.object.id);

    QStringList keys;
    for (const int key : index.keys)
        keys << QString::number(key);
    auto &insert = context.session.connection().cached(
        QStringLiteral("INSERT INTO %1.nv_indexes (id, indid, name, key, kind, is_unique, clustered, constraint_id, "
                       "keys) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(quoteName(table.schema)));
    insert.bindInt(1, table.object.id);
    insert.bindInt(2, indid);
    insert.bindText(3, name);
    insert.bindText(4, nameKey(name));
    insert.bindText(5, kind);
    insert.bindInt(6, unique ? 1 : 0);
    insert.bindInt(7, index.clustered ? 1 : 0);
    insert.bindInt(8, index.constraintId);
    insert.bindText(9, keys.join(QLatin1Char(',')));
    insert.run();
    try {
        context.session.connection().exec(indexDefinition(table, index));
    } catch (const storage::SqliteError &error) {
        if ((error.code() & 0xFF) != SQLITE_CONSTRAINT)
            throw;
        if (!constraint)
            throw duplicateOnCreateIndex(context, table, index);
        throw ErrorChain{{duplicateOnCreateIndex(context, table, index), errors::couldNotCreateConstraint()}};
    }
    table.indexes.push_back(index);
}

void dropIndex(ExecContext &context, const catalog::TableInfo &table, const catalog::IndexInfo &index)
{
    auto &connection = context.session.connection();
    connection.exec(QStringLiteral("DROP INDEX IF EXISTS %1.%2; DROP INDEX IF EXISTS %1.%3")
                        .arg(quoteName(table.schema), quoteName(sqliteIndexName(table, index.indid)),
                             quoteName(sqliteIndexName(table, index.indid) + kNullIndexSuffix)));
    auto &statement = connection.cached(
        QStringLiteral("DELETE FROM %1.nv_indexes WHERE id = ? AND indid = ?").arg(quoteName(table.schema)));
    statement.bindInt(1, table.object.id);
    statement.bindInt(2, index.indid);
    statement.run();
    if (index.constraintId)
        deleteObject(context, table.database, index.constraintId);
}

void rebuildTable(ExecContext &context, const catalog::TableInfo &table,
                  const std::vector<catalog::ColumnInfo> &columns, const QStringList &sources)
{
    auto &connection = context.session.connection();
    const QString schema = quoteName(table.schema);
    const QString temporary = QStringLiteral("nv_rebuild_%1").arg(table.object.id);
    QStringList declarations;
    QStringList names;
    for (const auto &column : columns) {
        declarations << columnDeclaration(column);
        names << quoteName(column.name);
    }
    connection.exec(QStringLiteral("DROP TABLE IF EXISTS %1.%2").arg(schema, quoteName(temporary)));
    connection.exec(QStringLiteral("CREATE TABLE %1.%2 (%3)")
                        .arg(schema, quoteName(temporary), declarations.join(QStringLiteral(", "))));
    connection.exec(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %5")
                        .arg(schema, quoteName(temporary), names.join(QStringLiteral(", ")),
                             sources.join(QStringLiteral(", ")), table.sqliteName()));
    const QStringList triggers = detachConstraintTriggers(context, table);
    connection.exec(QStringLiteral("DROP TABLE %1").arg(table.sqliteName()));
    connection.exec(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3")
                        .arg(schema, quoteName(temporary), quoteName(table.object.name)));
    catalog::TableInfo rebuilt = table;
    rebuilt.columns = columns;
    for (const auto &index : table.indexes)
        connection.exec(indexDefinition(rebuilt, index));
    attachConstraintTriggers(context, triggers);
}

} // namespace tsql::executor
