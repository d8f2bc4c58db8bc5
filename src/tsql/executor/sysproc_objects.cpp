// sp_rename (table, constraint, column, index), sp_helptext, sp_indexes_rowset and
// sp_who: objects of the current database and the server's sessions.
#include "tsql/executor/system_procedure_runners.h"

#include "tsql/engine/server_state.h"
#include "tsql/executor/name_text.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor::sysproc {

namespace {

void updateName(ExecContext &context, const QString &table, const QString &where, const QString &name,
                const std::vector<qint64> &keys)
{
    auto &update = context.session.connection().cached(
        QStringLiteral("UPDATE %1.%2 SET name = ?, key = ? WHERE %3")
            .arg(storage::quoteName(context.session.schema()), table, where));
    update.bindText(1, name);
    update.bindText(2, storage::nameKey(name));
    for (size_t i = 0; i < keys.size(); ++i)
        update.bindInt(int(i) + 3, keys[i]);
    update.run();
}

catalog::TableInfo userTable(ExecContext &context, const QStringList &parts, const QString &objname,
                             const QString &type)
{
    if (parts.size() < 2)
        throw errors::renameAmbiguous(type);
    const auto table = context.session.catalog().table(context.session.database(), parts[parts.size() - 2],
                                                       catalog::OnMissing::ReturnNothing);
    if (!table || table->system || table->object.xtype != QLatin1String("U"))
        throw errors::renameItemMissing(objname, context.session.database().name, type);
    return *table;
}

void renameColumn(ExecContext &context, const QStringList &parts, const QString &objname, const QString &newName)
{
    const auto table = userTable(context, parts, objname, QStringLiteral("COLUMN"));
    const auto *column = table.findColumn(parts.last());
    if (!column)
        throw errors::renameItemMissing(objname, table.database.name, QStringLiteral("COLUMN"));
    if (table.findColumn(newName))
        throw errors::renameInUse(newName, QStringLiteral("column"));
    auto &connection = context.session.connection();
    connection.transaction([&] {
        connection.exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                            .arg(table.sqliteName(), storage::quoteName(column->name), storage::quoteName(newName)));
        updateName(context, QStringLiteral("nv_columns"), QStringLiteral("id = ?3 AND colid = ?4"), newName,
                   {table.object.id, column->colid});
    });
}

void renameIndex(ExecContext &context, const QStringList &parts, const QString &objname, const QString &newName)
{
    const auto table = userTable(context, parts, objname, QStringLiteral("INDEX"));
    const auto named = [&](const QString &name) {
        return std::find_if(table.indexes.begin(), table.indexes.end(), [&](const catalog::IndexInfo &index) {
            return storage::nameKey(index.name) == storage::nameKey(name);
        });
    };
    const auto index = named(parts.last());
    if (index == table.indexes.end())
        throw errors::renameItemMissing(objname, table.database.name, QStringLiteral("INDEX"));
    if (named(newName) != table.indexes.end())
        throw errors::renameInUse(newName, QStringLiteral("index"));
    context.session.connection().transaction([&] {
        updateName(context, QStringLiteral("nv_indexes"), QStringLiteral("id = ?3 AND indid = ?4"), newName,
                   {table.object.id, index->indid});
        if (index->constraintId)
            updateName(context, QStringLiteral("nv_objects"), QStringLiteral("id = ?3"), newName,
                       {index->constraintId});
    });
}

void renameObject(ExecContext &context, const QStringList &parts, const QString &objname, const QString &newName)
{
    auto &catalog = context.session.catalog();
    const auto database = context.session.database();
    const auto object = catalog.object(database, parts.last());
    if (!object)
        throw errors::renameItemMissing(objname, database.name, QStringLiteral("(null)"));
    if (catalog.object(database, newName))
        throw errors::renameInUse(newName, QStringLiteral("object"));
    auto &connection = context.session.connection();
    connection.transaction([&] {
        if (object->xtype == QLatin1String("U")) {
            const auto table = catalog.tableById(database, object->id);
            connection.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                .arg(table.sqliteName(), storage::quoteName(newName)));
        }
        // A key constraint and its index share the name.
        if (object->xtype == QLatin1String("PK") || object->xtype == QLatin1String("UQ"))
            updateName(context, QStringLiteral("nv_indexes"), QStringLiteral("constraint_id = ?3"), newName,
                       {object->id});
        updateName(context, QStringLiteral("nv_objects"), QStringLiteral("id = ?3"), newName, {object->id});
    });
}

} // namespace

// @objname, @newname, @objtype
int rename(ExecContext &context, const ProcedureArguments &arguments)
{
    const QString objname = arguments.text(0);
    const QStringList parts = nameParts(objname);
    const QString newName = arguments.text(1);
    const QString type = arguments.isNull(2) ? QString() : arguments.text(2).toUpper();
    if (type == QLatin1String("COLUMN"))
        renameColumn(context, parts, objname, newName);
    else if (type == QLatin1String("INDEX"))
        renameIndex(context, parts, objname, newName);
    else if (type.isEmpty() || type == QLatin1String("OBJECT"))
        renameObject(context, parts, objname, newName);
    else
        throw errors::renameAmbiguous(type);
    context.info(15477, QStringLiteral("Caution: Changing any part of an object name could break scripts and stored "
                                       "procedures."));
    return 0;
}

// @objname, @columnname
int helpText(ExecContext &context, const ProcedureArguments &arguments)
{
    const QString name = arguments.text(0);
    const auto database = context.session.database();
    const auto object = context.session.catalog().object(database, nameParts(name).last());
    if (!object)
        throw errors::objectNotInDatabase(name, database.name);
    const QString text = context.session.catalog().moduleText(database, object->id);
    if (text.isEmpty())
        throw errors::noTextForObject(name);
    ResultSet rows;
    rows.columns.push_back(outputColumn(QStringLiteral("Text"), SqlType::character(TypeId::NVarChar, 255), true));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        end = end < 0 ? text.size() : end + 1;
        rows.rows.push_back({text.mid(start, end - start)});
        start = end;
    }
    context.result(std::move(rows));
    return 0;
}

// @table_name, @index_name, @table_schema
int indexesRowset(ExecContext &context, const ProcedureArguments &arguments)
{
    const auto database = context.session.database();
    const auto table = context.session.catalog().table(database, arguments.text(0), catalog::OnMissing::ReturnNothing);
    const SqlType name = SqlType::of(TypeId::SysName);
    const SqlType flag = SqlType::of(TypeId::Bit);
    const SqlType number = SqlType::of(TypeId::Int);
    const SqlType small = SqlType::of(TypeId::SmallInt);
    ResultSet rows;
    rows.columns = {
        outputColumn(QStringLiteral("TABLE_CATALOG"), name, true), outputColumn(QStringLiteral("TABLE_SCHEMA"), name, true),
        outputColumn(QStringLiteral("TABLE_NAME"), name, false), outputColumn(QStringLiteral("INDEX_CATALOG"), name, true),
        outputColumn(QStringLiteral("INDEX_SCHEMA"), name, true), outputColumn(QStringLiteral("INDEX_NAME"), name, false),
        outputColumn(QStringLiteral("PRIMARY_KEY"), flag, false), outputColumn(QStringLiteral("UNIQUE"), flag, false),
        outputColumn(QStringLiteral("CLUSTERED"), flag, false), outputColumn(QStringLiteral("TYPE"), small, false),
        outputColumn(QStringLiteral("FILL_FACTOR"), number, true), outputColumn(QStringLiteral("INITIAL_SIZE"), number, true),
        outputColumn(QStringLiteral("NULLS"), number, true), outputColumn(QStringLiteral("SORT_BOOKMARKS"), flag, false),
        outputColumn(QStringLiteral("AUTO_UPDATE"), flag, false), outputColumn(QStringLiteral("NULL_COLLATION"), number, false),
        outputColumn(QStringLiteral("ORDINAL_POSITION"), number, false), outputColumn(QStringLiteral("COLUMN_NAME"), name, false),
        outputColumn(QStringLiteral("COLUMN_GUID"), SqlType::of(TypeId::UniqueIdentifier), true),
        outputColumn(QStringLiteral("COLUMN_PROPID"), number, true), outputColumn(QStringLiteral("COLLATION"), small, false),
        outputColumn(QStringLiteral("CARDINALITY"), number, true), outputColumn(QStringLiteral("PAGES"), number, true),
        outputColumn(QStringLiteral("FILTER_CONDITION"), SqlType::character(TypeId::NVarChar, 1), true),
        outputColumn(QStringLiteral("INTEGRATED"), flag, false)};
    if (table && !table->system) {
        for (const auto &index : table->indexes) {
            if (!arguments.isNull(1) && storage::nameKey(index.name) != storage::nameKey(arguments.text(1)))
                continue;
            for (size_t i = 0; i < index.keys.size(); ++i) {
                const auto column = std::find_if(table->columns.begin(), table->columns.end(),
                                                 [&](const catalog::ColumnInfo &c) { return c.colid == index.keys[i]; });
                rows.rows.push_back({database.name, QStringLiteral("dbo"), table->object.name, database.name,
                                     QStringLiteral("dbo"), index.name, qint64(index.kind == QLatin1String("PK")),
                                     qint64(index.unique), qint64(index.clustered), qint64(1), qint64(0), QVariant(),
                                     qint64(4), qint64(0), qint64(1), qint64(4), qint64(i + 1), column->name, QVariant(),
                                     QVariant(), qint64(1), QVariant(), QVariant(), QVariant(),
                                     qint64(index.clustered)});
            }
        }
    }
    context.result(std::move(rows));
    return 0;
}

// @loginame
int who(ExecContext &context, const ProcedureArguments &arguments)
{
    const SqlType text = SqlType::character(TypeId::NChar, 128);
    ResultSet rows;
    rows.columns = {outputColumn(QStringLiteral("spid"), SqlType::of(TypeId::SmallInt), false),
                    outputColumn(QStringLiteral("ecid"), SqlType::of(TypeId::SmallInt), false),
                    outputColumn(QStringLiteral("status"), SqlType::character(TypeId::NChar, 30), false),
                    outputColumn(QStringLiteral("loginame"), text, true),
                    outputColumn(QStringLiteral("hostname"), text, false),
                    outputColumn(QStringLiteral("blk"), SqlType::character(TypeId::Char, 5), true),
                    outputColumn(QStringLiteral("dbname"), text, true),
                    outputColumn(QStringLiteral("cmd"), SqlType::character(TypeId::NChar, 16), false),
                    outputColumn(QStringLiteral("request_id"), SqlType::of(TypeId::Int), false)};
    const int self = context.session.spid;
    for (const auto &process : context.session.server().state().sessions()) {
        if (!arguments.isNull(0) && process.login.compare(arguments.text(0), Qt::CaseInsensitive) != 0)
            continue;
        const auto database = context.session.catalog().databaseById(process.dbid);
        rows.rows.push_back({qint64(process.spid), qint64(0),
                             process.spid == self ? QStringLiteral("runnable") : QStringLiteral("sleeping"),
                             process.login, QString(), QStringLiteral("0"),
                             database ? QVariant(database->name) : QVariant(),
                             process.spid == self ? QStringLiteral("SELECT") : QStringLiteral("AWAITING COMMAND"),
                             qint64(0)});
    }
    context.result(std::move(rows));
    return 0;
}

} // namespace tsql::executor::sysproc
