// SET IDENTITY_INSERT (one table per session) and DBCC CHECKIDENT.
#include "tsql/executor/statements.h"

#include "tsql/executor/execute.h"
#include "tsql/executor/identity.h"
#include "tsql/executor/name_text.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

QString qualifiedName(const catalog::TableInfo &table)
{
    return table.database.name + QStringLiteral(".dbo.") + table.object.name;
}

std::optional<qint64> currentIdentity(ExecContext &context, const catalog::TableInfo &table,
                                      const catalog::ColumnInfo &column)
{
    auto &select = context.session.connection().cached(
        QStringLiteral("SELECT ident_current FROM %1.nv_columns WHERE id = ? AND colid = ?").arg(quoteName(table.schema)));
    select.bindInt(1, table.object.id);
    select.bindInt(2, column.colid);
    select.step();
    std::optional<qint64> value;
    if (!select.isNull(0))
        value = select.integer(0);
    select.reset();
    return value;
}

void setCurrentIdentity(ExecContext &context, const catalog::TableInfo &table, const catalog::ColumnInfo &column,
                        qint64 value)
{
    auto &update = context.session.connection().cached(
        QStringLiteral("UPDATE %1.nv_columns SET ident_current = ? WHERE id = ? AND colid = ?").arg(quoteName(table.schema)));
    update.bindInt(1, value);
    update.bindInt(2, table.object.id);
    update.bindInt(3, column.colid);
    update.run();
}

// The highest value of the column (lowest for a negative increment) in the
// rows above rowidAbove, or none when there are none.
std::optional<qint64> columnValue(ExecContext &context, const catalog::TableInfo &table,
                                  const catalog::ColumnInfo &column, qint64 rowidAbove = 0)
{
    auto &select = context.session.connection().cached(
        QStringLiteral("SELECT %1(%2) FROM %3 WHERE rowid > ?")
            .arg(column.identityIncrement < 0 ? QStringLiteral("min") : QStringLiteral("max"), quoteName(column.name),
                 table.sqliteName()));
    select.bindInt(1, rowidAbove);
    select.step();
    std::optional<qint64> value;
    if (!select.isNull(0))
        value = select.integer(0);
    select.reset();
    return value;
}

QString valueText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("NULL");
}

} // namespace

void runSetIdentityInsert(ExecContext &context, const ast::SetOptionStatement &statement)
{
    Translator translator(context);
    const auto database = translator.databaseOf(statement.table);
    const auto table = context.session.catalog().table(database, statement.table.name, catalog::OnMissing::ReturnNothing);
    if (!table || table->system || table->object.xtype != QLatin1String("U"))
        throw errors::cannotFindObjectToSet(statement.table.toString());
    if (!table->identityColumn())
        throw errors::noIdentityProperty(table->object.name);
    auto &current = context.session.identityInsert;
    const bool same = current && current->dbid == table->database.dbid && current->objectId == table->object.id;
    if (!statement.on) {
        if (same)
            current.reset();
        return;
    }
    if (current && !same)
        throw errors::identityInsertAlreadyOn(current->name, statement.table.toString());
    current = SessionState::IdentityInsert{table->database.dbid, table->object.id, qualifiedName(*table)};
}

bool identityInsertOn(const SessionState &session, const catalog::TableInfo &table)
{
    return session.identityInsert && session.identityInsert->dbid == table.database.dbid
           && session.identityInsert->objectId == table.object.id;
}

qint64 lastRowid(ExecContext &context, const catalog::TableInfo &table)
{
    auto &select = context.session.connection().cached(
        QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(table.sqliteName()));
    select.step();
    const qint64 rowid = select.integer(0);
    select.reset();
    return rowid;
}

void raiseCurrentIdentity(ExecContext &context, const catalog::TableInfo &table, qint64 rowidBefore)
{
    const catalog::ColumnInfo &column = *table.identityColumn();
    const auto inserted = columnValue(context, table, column, rowidBefore);
    if (!inserted)
        return;
    const auto current = currentIdentity(context, table, column);
    if (!current || (column.identityIncrement < 0 ? *inserted < *current : *inserted > *current))
        setCurrentIdentity(context, table, column, *inserted);
    context.session.lastIdentity = *inserted;
    context.session.sessionIdentity = *inserted;
}

// DBCC CHECKIDENT (t [, NORESEED | RESEED [, n]]).
void runCheckIdent(ExecContext &context, const ast::DbccStatement &statement)
{
    const auto *name = statement.arguments.empty() ? nullptr : statement.arguments[0]->as<ast::ColumnRef>();
    const QString written = name ? name->parts.join(QLatin1Char('.'))
                            : statement.arguments.empty()
                                ? QString()
                                : evaluateArgument(context, *statement.arguments[0]).toString();
    const ast::ObjectName objectName = name ? objectNameOf(name->toString()) : objectNameOf(written);
    Translator translator(context);
    const auto database = translator.databaseOf(objectName);
    const auto table = context.session.catalog().table(database, objectName.name, catalog::OnMissing::ReturnNothing);
    if (!table || table->system || table->object.xtype != QLatin1String("U"))
        throw errors::dbccTableMissing(written);
    const catalog::ColumnInfo *column = table->identityColumn();
    if (!column)
        throw errors::noIdentityColumn(table->object.name);

    QString option;
    if (statement.arguments.size() >= 2)
        if (const auto *ref = statement.arguments[1]->as<ast::ColumnRef>())
            option = ref->column().toUpper();
    const auto current = currentIdentity(context, *table, *column);
    const auto maximum = columnValue(context, *table, *column);
    if (option == QLatin1String("RESEED") && statement.arguments.size() >= 3) {
        const qint64 value = evaluateArgument(context, *statement.arguments[2]).toLongLong();
        context.info(2560, QStringLiteral("Checking identity information: current identity value '%1'.")
                               .arg(valueText(current)));
        // A table that never had a row takes the new value itself first.
        setCurrentIdentity(context, *table, *column, current || maximum ? value : value - column->identityIncrement);
    } else {
        context.info(7998, QStringLiteral("Checking identity information: current identity value '%1', current "
                                          "column value '%2'.")
                               .arg(valueText(current), valueText(maximum)));
        const bool behind = maximum && (!current || (column->identityIncrement < 0 ? *maximum < *current
                                                                                    : *maximum > *current));
        if (option != QLatin1String("NORESEED") && behind)
            setCurrentIdentity(context, *table, *column, *maximum);
    }
    context.info(2528, QStringLiteral("DBCC execution completed. If DBCC printed error messages, contact your "
                                      "system administrator."));
}

} // namespace tsql::executor
