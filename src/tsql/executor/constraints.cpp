// CHECK and FOREIGN KEY constraints. Each is a row of nv_constraints and a
// few AFTER triggers named nv_c<id>_*: they raise 547 for a row that breaks
// the constraint, or carry out the referential action on the referencing
// rows. A disabled constraint (NOCHECK) keeps its triggers, which read the
// flag first.
#include "tsql/executor/constraints.h"

#include "tsql/executor/column_values.h"
#include "tsql/executor/error_chain.h"
#include "tsql/executor/sqlite_errors.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/schema_errors.h"
#include "tsql/runtime/function_error.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <algorithm>

namespace tsql::executor {

using storage::nameKey;
using storage::quoteName;
using storage::quoteString;

namespace {

using Action = ast::ReferentialAction;

const QString kNew = QStringLiteral("NEW");
const QString kOld = QStringLiteral("OLD");

QString raise(const Error &error)
{
    return QStringLiteral("SELECT RAISE(ABORT, %1)").arg(quoteString(QString::fromUtf8(runtime::encodeError(error))));
}

QString enabled(int id)
{
    return QStringLiteral("(SELECT disabled FROM nv_constraints WHERE id = %1) = 0").arg(id);
}

void createTrigger(ExecContext &context, const catalog::TableInfo &on, int id, const QString &suffix,
                   const QString &event, const QString &when, const QString &body)
{
    context.session.connection().exec(QStringLiteral("CREATE TRIGGER %1.%2 AFTER %3 ON %4 WHEN %5 BEGIN %6; END")
                                          .arg(quoteName(on.schema), quoteName(QStringLiteral("nv_c%1_%2").arg(id).arg(suffix)),
                                               event, quoteName(on.object.name), when, body));
}

// Checks the table's rows against constraint id by updating a column its
// triggers watch to itself, the table's other constraints held off meanwhile:
// 547 as ALTER TABLE reports it.
void validateRows(ExecContext &context, const catalog::TableInfo &table, int id, const QString &column)
{
    auto &connection = context.session.connection();
    const auto holdOthers = [&](int change) {
        connection.exec(QStringLiteral("UPDATE %1.nv_constraints SET disabled = disabled + %2 WHERE parent = %3 "
                                       "AND id <> %4 AND kind IN ('C', 'F')")
                            .arg(quoteName(table.schema))
                            .arg(change)
                            .arg(table.object.id)
                            .arg(id));
    };
    holdOthers(2);
    try {
        connection.exec(QStringLiteral("UPDATE %1 SET %2 = %2").arg(table.sqliteName(), quoteName(column)));
    } catch (const storage::SqliteError &error) {
        holdOthers(-2);
        ServerMessage message = fromSqlite(error, context.session.spid).message();
        message.text.replace(QStringLiteral("The UPDATE statement"), QStringLiteral("The ALTER TABLE statement"));
        throw Error(message);
    }
    holdOthers(-2);
}

int insertConstraintRow(ExecContext &context, const catalog::TableInfo &table, const QString &name,
                        const QString &kind, int colid, const QString &definition, int referenced, Action onDelete,
                        Action onUpdate, bool untrusted)
{
    const int id = insertObject(context, table.database, name, kind, table.object.id);
    auto &insert = context.session.connection().cached(
        QStringLiteral("INSERT INTO %1.nv_constraints (id, parent, kind, colid, definition, referenced, "
                       "delete_action, update_action, untrusted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(quoteName(table.schema)));
    insert.bindInt(1, id);
    insert.bindInt(2, table.object.id);
    insert.bindText(3, kind);
    insert.bindInt(4, colid);
    if (definition.isNull())
        insert.bindNull(5);
    else
        insert.bindText(5, definition);
    insert.bindInt(6, referenced);
    insert.bindInt(7, int(onDelete));
    insert.bindInt(8, int(onUpdate));
    insert.bindInt(9, untrusted ? 1 : 0);
    insert.run();
    return id;
}

void insertColumnPair(ExecContext &context, const catalog::TableInfo &table, int id, int keyno, int colid, int rcolid)
{
    auto &insert = context.session.connection().cached(
        QStringLiteral("INSERT INTO %1.nv_constraint_columns (id, keyno, colid, rcolid) VALUES (?, ?, ?, ?)")
            .arg(quoteName(table.schema)));
    insert.bindInt(1, id);
    insert.bindInt(2, keyno);
    insert.bindInt(3, colid);
    insert.bindInt(4, rcolid);
    insert.run();
}

const catalog::ColumnInfo &columnOf(const catalog::TableInfo &table, const QString &name)
{
    const auto *column = table.findColumn(name);
    if (!column)
        throw errors::columnNotInTarget(name);
    return *column;
}

// ---- CHECK ----

struct Check {
    int id = 0;
    QString name;
    QString violated; // over the row as NEW
    QString column;   // of a column-level one
};

Error checkConflict(const catalog::TableInfo &table, const Check &check, const QString &statement)
{
    return errors::constraintConflict(statement, QStringLiteral("CHECK"), check.name, table.database.name,
                                      table.displayName(), check.column);
}

void createCheckTriggers(ExecContext &context, const catalog::TableInfo &table, const Check &check)
{
    const QString when = enabled(check.id) + QStringLiteral(" AND ") + check.violated;
    createTrigger(context, table, check.id, QStringLiteral("i"), QStringLiteral("INSERT"), when,
                  raise(checkConflict(table, check, QStringLiteral("INSERT"))));
    createTrigger(context, table, check.id, QStringLiteral("u"), QStringLiteral("UPDATE"), when,
                  raise(checkConflict(table, check, QStringLiteral("UPDATE"))));
}

void addCheck(ExecContext &context, const catalog::TableInfo &table, const ast::Constraint &constraint,
              const QString &column, bool checkRows)
{
    Check check;
    check.column = column;
    check.name = constraint.name.isEmpty() ? generatedConstraintName(QStringLiteral("CK"), table.object.name, column)
                                           : constraint.name;
    Translator translator(context);
    Scope scope;
    scope.sources.push_back({table.object.name, kNew, table.columns, &table});
    const QString condition = translator.condition(*constraint.expr, &scope);
    check.violated = QStringLiteral("coalesce((%1), 1) = 0").arg(condition);
    const int colid = column.isEmpty() ? 0 : columnOf(table, column).colid;
    check.id = insertConstraintRow(context, table, check.name, QStringLiteral("C"), colid,
                                   QLatin1Char('(') + constraint.expr->toString() + QLatin1Char(')'), 0,
                                   Action::NoAction, Action::NoAction, !checkRows);
    int keyno = 0;
    for (const auto &read : table.columns)
        if (condition.contains(quoteName(kNew) + QLatin1Char('.') + quoteName(read.name)))
            insertColumnPair(context, table, check.id, ++keyno, read.colid, 0);
    createCheckTriggers(context, table, check);
    if (checkRows)
        validateRows(context, table, check.id, table.columns.front().name);
}

// ---- FOREIGN KEY ----

struct ForeignKey {
    int id = 0;
    QString name;
    const catalog::TableInfo *child = nullptr;
    catalog::TableInfo parent;
    std::vector<catalog::ColumnInfo> columns;    // of child
    std::vector<catalog::ColumnInfo> referenced; // of parent
    Action onDelete = Action::NoAction;
    Action onUpdate = Action::NoAction;

    // a.c1 = b.p1 AND ... (aliases as given; an empty one leaves the name bare)
    QString match(const QString &childAlias, const QString &parentAlias) const
    {
        QStringList terms;
        for (size_t i = 0; i < columns.size(); ++i)
            terms << qualified(childAlias, columns[i].name) + QStringLiteral(" = ")
                         + qualified(parentAlias, referenced[i].name);
        return terms.join(QStringLiteral(" AND "));
    }
    static QString qualified(const QString &alias, const QString &column)
    {
        return alias.isEmpty() ? quoteName(column) : quoteName(alias) + QLatin1Char('.') + quoteName(column);
    }
    // The child row as alias has a full key without a parent row.
    QString orphan(const QString &alias) const
    {
        QStringList terms;
        for (const auto &column : columns)
            terms << qualified(alias, column.name) + QStringLiteral(" IS NOT NULL");
        return QStringLiteral("%1 AND NOT EXISTS (SELECT 1 FROM %2 AS nv_p WHERE %3)")
            .arg(terms.join(QStringLiteral(" AND ")), quoteName(parent.object.name), match(alias, QStringLiteral("nv_p")));
    }
    Error childConflict(const QString &statement) const
    {
        return errors::constraintConflict(statement, QStringLiteral("FOREIGN KEY"), name, child->database.name,
                                          parent.displayName(), referenced.front().name);
    }
    Error parentConflict(const QString &statement) const
    {
        return errors::constraintConflict(statement, QStringLiteral("REFERENCE"), name, child->database.name,
                                          child->displayName(), columns.front().name);
    }
};

// UPDATE child SET ... WHERE its key matches the parent row as OLD, or the
// check that no such row exists, for a change of the parent row.
QString parentAction(ExecContext &context, const ForeignKey &key, Action action, const QString &statement,
                     QString &when)
{
    const QString referencing = key.match({}, kOld);
    if (action == Action::NoAction) {
        when += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 WHERE %2)")
                    .arg(quoteName(key.child->object.name), referencing);
        return raise(key.parentConflict(statement));
    }
    if (action == Action::Cascade && statement == QLatin1String("DELETE"))
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteName(key.child->object.name), referencing);
    QStringList sets;
    Translator translator(context);
    for (size_t i = 0; i < key.columns.size(); ++i) {
        QString value = QStringLiteral("NULL");
        if (action == Action::Cascade)
            value = ForeignKey::qualified(kNew, key.referenced[i].name);
        else if (action == Action::SetDefault)
            value = defaultExpression(translator, key.columns[i]);
        sets << quoteName(key.columns[i].name) + QStringLiteral(" = ") + value;
    }
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(quoteName(key.child->object.name), sets.join(QStringLiteral(", ")), referencing);
}

void createForeignKeyTriggers(ExecContext &context, const ForeignKey &key)
{
    const catalog::TableInfo &child = *key.child;
    QStringList childColumns;
    QStringList parentColumns;
    QStringList changed;
    for (size_t i = 0; i < key.columns.size(); ++i) {
        childColumns << quoteName(key.columns[i].name);
        parentColumns << quoteName(key.referenced[i].name);
        changed << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(quoteName(key.referenced[i].name));
    }
    const QString on = enabled(key.id) + QStringLiteral(" AND ");
    createTrigger(context, child, key.id, QStringLiteral("i"), QStringLiteral("INSERT"), on + key.orphan(kNew),
                  raise(key.childConflict(QStringLiteral("INSERT"))));
    createTrigger(context, child, key.id, QStringLiteral("u"),
                  QStringLiteral("UPDATE OF ") + childColumns.join(QStringLiteral(", ")), on + key.orphan(kNew),
                  raise(key.childConflict(QStringLiteral("UPDATE"))));
    QString when = enabled(key.id);
    QString body = parentAction(context, key, key.onDelete, QStringLiteral("DELETE"), when);
    createTrigger(context, key.parent, key.id, QStringLiteral("d"), QStringLiteral("DELETE"), when, body);
    when = on + QLatin1Char('(') + changed.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    body = parentAction(context, key, key.onUpdate, QStringLiteral("UPDATE"), when);
    createTrigger(context, key.parent, key.id, QStringLiteral("p"),
                  QStringLiteral("UPDATE OF ") + parentColumns.join(QStringLiteral(", ")), when, body);
}

void addForeignKey(ExecContext &context, const catalog::TableInfo &table, const ast::Constraint &constraint,
                   const QString &column, bool checkRows)
{
    ForeignKey key;
    key.child = &table;
    key.onDelete = constraint.onDelete;
    key.onUpdate = constraint.onUpdate;
    QStringList names;
    for (const auto &c : constraint.columns)
        names << c.name;
    if (names.isEmpty())
        names << column;
    key.name = constraint.name.isEmpty()
                   ? generatedConstraintName(QStringLiteral("FK"), table.object.name, names.front())
                   : constraint.name;
    const auto fail = [&](const Error &error) { return ErrorChain{{error, errors::couldNotCreateConstraint()}}; };
    Translator translator(context);
    const auto database = translator.databaseOf(constraint.references);
    const auto parent = nameKey(constraint.references.name) == nameKey(table.object.name)
                            ? std::optional<catalog::TableInfo>(table)
                            : context.session.catalog().table(database, constraint.references.name,
                                                              catalog::OnMissing::ReturnNothing);
    if (!parent || parent->system || parent->object.xtype != QLatin1String("U"))
        throw fail(errors::foreignKeyInvalidTable(key.name, constraint.references.toString()));
    key.parent = *parent;
    for (const auto &name : names)
        key.columns.push_back(columnOf(table, name));

    // The referenced columns are those of the primary key or a unique constraint/index.
    std::vector<int> wanted;
    for (const auto &name : constraint.referencedColumns) {
        const auto *referenced = key.parent.findColumn(name);
        if (!referenced)
            throw fail(errors::noCandidateKey(key.parent.object.name, key.name));
        wanted.push_back(referenced->colid);
    }
    const catalog::IndexInfo *candidate = nullptr;
    for (const auto &index : key.parent.indexes) {
        if (!index.unique)
            continue;
        std::vector<int> keys;
        for (const int k : index.keys)
            keys.push_back(std::abs(k));
        if (wanted.empty() ? index.kind == QLatin1String("PK")
                           : std::is_permutation(keys.begin(), keys.end(), wanted.begin(), wanted.end()))
            candidate = &index;
    }
    if (!candidate || candidate->keys.size() != key.columns.size())
        throw fail(errors::noCandidateKey(key.parent.object.name, key.name));
    if (wanted.empty())
        for (const int k : candidate->keys)
            wanted.push_back(std::abs(k));
    for (const int colid : wanted)
        for (const auto &c : key.parent.columns)
            if (c.colid == colid)
                key.referenced.push_back(c);

    const int colid = constraint.columns.empty() && !column.isEmpty() ? key.columns.front().colid : 0;
    key.id = insertConstraintRow(context, table, key.name, QStringLiteral("F"), colid, QString(),
                                 key.parent.object.id, key.onDelete, key.onUpdate, !checkRows);
    for (size_t i = 0; i < key.columns.size(); ++i)
        insertColumnPair(context, table, key.id, int(i) + 1, key.columns[i].colid, key.referenced[i].colid);
    createForeignKeyTriggers(context, key);
    if (checkRows)
        validateRows(context, table, key.id, key.columns.front().name);
}

struct ConstraintRow {
    int id = 0;
    QString name;
    QString kind;
};

std::vector<ConstraintRow> constraintRows(ExecContext &context, const catalog::TableInfo &table)
{
    storage::Statement select(context.session.connection().handle(),
                              QStringLiteral("SELECT c.id, o.name, c.kind FROM %1.nv_constraints c JOIN %1.nv_objects o "
                                             "ON o.id = c.id WHERE c.parent = %2 AND c.kind IN ('C', 'F') ORDER BY c.id")
                                  .arg(quoteName(table.schema))
                                  .arg(table.object.id));
    std::vector<ConstraintRow> rows;
    while (select.step())
        rows.push_back({int(select.integer(0)), select.text(1), select.text(2)});
    return rows;
}

// Checks the table's rows against an enabled constraint again.
void recheck(ExecContext &context, const catalog::TableInfo &table, const ConstraintRow &row)
{
    storage::Statement select(context.session.connection().handle(),
                              QStringLiteral("SELECT c.name FROM %1.nv_constraints k JOIN %1.nv_columns c ON c.id = k.parent "
                                             "AND c.colid = coalesce((SELECT p.colid FROM %1.nv_constraint_columns p "
                                             "WHERE p.id = k.id AND p.keyno = 1 AND k.kind = 'F'), "
                                             "(SELECT min(colid) FROM %1.nv_columns WHERE id = k.parent)) WHERE k.id = ?")
                                  .arg(quoteName(table.schema)));
    select.bindInt(1, row.id);
    if (select.step())
        validateRows(context, table, row.id, select.text(0));
}

} // namespace

void addCheckOrForeignKey(ExecContext &context, const catalog::TableInfo &table, const ast::Constraint &constraint,
                          const QString &column, bool checkRows)
{
    if (constraint.kind == ast::Constraint::Kind::Check)
        addCheck(context, table, constraint, column, checkRows);
    else
        addForeignKey(context, table, constraint, column, checkRows);
}

void setConstraintsEnabled(ExecContext &context, const catalog::TableInfo &table, const QStringList &names,
                           bool enable, bool checkRows)
{
    const auto rows = constraintRows(context, table);
    std::vector<ConstraintRow> chosen;
    std::vector<Error> missing;
    for (const auto &name : names) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const ConstraintRow &row) { return nameKey(row.name) == nameKey(name); });
        if (found == rows.end())
            missing.push_back(errors::constraintMissing(name));
        else
            chosen.push_back(*found);
    }
    if (!missing.empty()) {
        missing.push_back(errors::constraintsNotToggled());
        throw ErrorChain{missing};
    }
    if (names.isEmpty())
        chosen = rows;
    for (const auto &row : chosen) {
        auto &update = context.session.connection().cached(
            QStringLiteral("UPDATE %1.nv_constraints SET disabled = ?, untrusted = CASE WHEN ? THEN 0 ELSE "
                           "untrusted | ? END WHERE id = ?")
                .arg(quoteName(table.schema)));
        update.bindInt(1, enable ? 0 : 1);
        update.bindInt(2, enable && checkRows ? 1 : 0);
        update.bindInt(3, enable ? 0 : 1);
        update.bindInt(4, row.id);
        update.run();
        if (enable && checkRows)
            recheck(context, table, row);
    }
}

void dropCheckOrForeignKey(ExecContext &context, const catalog::DatabaseInfo &database, int id)
{
    auto &connection = context.session.connection();
    const QString schema = quoteName(context.session.catalog().schemaOf(database));
    for (const QChar suffix : QStringLiteral("iudp"))
        connection.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(schema, quoteName(QStringLiteral("nv_c%1_%2").arg(id).arg(suffix))));
}

void dropTableConstraints(ExecContext &context, const catalog::TableInfo &table)
{
    for (const auto &row : constraintRows(context, table))
        dropCheckOrForeignKey(context, table.database, row.id);
}

QString referencingForeignKey(ExecContext &context, const catalog::TableInfo &table)
{
    storage::Statement select(context.session.connection().handle(),
                              QStringLiteral("SELECT o.name FROM %1.nv_constraints c JOIN %1.nv_objects o ON o.id = c.id "
                                             "WHERE c.kind = 'F' AND c.referenced = %2 AND c.parent <> %2 LIMIT 1")
                                  .arg(quoteName(table.schema))
                                  .arg(table.object.id));
    return select.step() ? select.text(0) : QString();
}

std::vector<std::pair<QString, bool>> constraintsOnColumn(ExecContext &context, const catalog::TableInfo &table,
                                                          int colid)
{
    storage::Statement select(
        context.session.connection().handle(),
        QStringLiteral("SELECT DISTINCT o.name, c.kind = 'F' FROM %1.nv_constraints c JOIN %1.nv_objects o ON o.id = c.id "
                       "JOIN %1.nv_constraint_columns k ON k.id = c.id WHERE (c.parent = %2 AND k.colid = %3) "
                       "OR (c.referenced = %2 AND k.rcolid = %3) ORDER BY o.name")
            .arg(quoteName(table.schema))
            .arg(table.object.id)
            .arg(colid));
    std::vector<std::pair<QString, bool>> constraints;
    while (select.step())
        constraints.emplace_back(select.text(0), select.integer(1) != 0);
    return constraints;
}

QStringList detachConstraintTriggers(ExecContext &context, const catalog::TableInfo &table)
{
    const QString schema = quoteName(table.schema);
    storage::Statement select(
        context.session.connection().handle(),
        QStringLiteral("SELECT m.name, m.sql FROM %1.sqlite_master m JOIN %1.nv_constraints c "
                       "ON m.name GLOB 'nv_c' || c.id || '_*' WHERE m.type = 'trigger' "
                       "AND (c.parent = %2 OR c.referenced = %2)")
            .arg(schema)
            .arg(table.object.id));
    QStringList names;
    QStringList triggers;
    while (select.step()) {
        names << select.text(0);
        triggers << select.text(1);
    }
    for (const auto &name : names)
        context.session.connection().exec(QStringLiteral("DROP TRIGGER %1.%2").arg(schema, quoteName(name)));
    // The SQL sqlite_master keeps names no schema; it goes back where it was.
    for (auto &trigger : triggers)
        trigger.replace(QStringLiteral("CREATE TRIGGER "), QStringLiteral("CREATE TRIGGER %1.").arg(schema));
    return triggers;
}

void attachConstraintTriggers(ExecContext &context, const QStringList &triggers)
{
    for (const auto &trigger : triggers)
        context.session.connection().exec(trigger);
}

} // namespace tsql::executor
