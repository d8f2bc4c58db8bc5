// Finding the index and the key value behind a SQLite UNIQUE or NOT NULL
// failure: the index from the columns SQLite names, the value by running the
// statement again under a temporary trigger that reports the first key that
// already exists.
#include "tsql/executor/duplicate_key.h"

#include "tsql/executor/sqlite_errors.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

#include <sqlite3.h>

namespace tsql::executor {

using storage::nameKey;
using storage::quoteName;

namespace {

const char *kDuplicatePrefix = "nv_duplicate_key:";

// Columns named after "constraint failed: " in a SQLite message ("T.A, T.B").
QStringList failedColumns(const QString &message)
{
    const int colon = message.indexOf(QStringLiteral("failed: "));
    QStringList columns;
    if (colon < 0)
        return columns;
    for (const QString &part : message.mid(colon + 8).split(QStringLiteral(", ")))
        columns << part.section(QLatin1Char('.'), -1);
    return columns;
}

const catalog::ColumnInfo *columnById(const catalog::TableInfo &table, int colid)
{
    for (const auto &column : table.columns)
        if (column.colid == std::abs(colid))
            return &column;
    return nullptr;
}

const catalog::IndexInfo *indexFor(const catalog::TableInfo &table, const QStringList &columns)
{
    // "index 'nvx_5_2_null'": the second index of a unique one over a NULL key.
    for (const auto &index : table.indexes)
        if (columns.size() == 1
            && columns.front() == QStringLiteral("index '%1%2'").arg(sqliteIndexName(table, index.indid), kNullIndexSuffix))
            return &index;
    for (const auto &index : table.indexes) {
        if (!index.unique || index.keys.size() != size_t(columns.size()))
            continue;
        bool same = true;
        for (size_t i = 0; i < index.keys.size() && same; ++i) {
            const auto *column = columnById(table, index.keys[i]);
            same = column && nameKey(column->name) == nameKey(columns[int(i)]);
        }
        if (same)
            return &index;
    }
    return nullptr;
}

Error duplicateError(const catalog::TableInfo &table, const catalog::IndexInfo &index, const QStringList &values)
{
    if (index.kind == QLatin1String("PK"))
        return errors::duplicateKey(QStringLiteral("PRIMARY KEY"), index.name, table.displayName(), values);
    if (index.kind == QLatin1String("UQ"))
        return errors::duplicateKey(QStringLiteral("UNIQUE KEY"), index.name, table.displayName(), values);
    return errors::duplicateKeyUniqueIndex(table.displayName(), index.name, values);
}

void duplicateKeyFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    QStringList values;
    for (int i = 0; i + 1 < argc; i += 2) {
        const auto type = parseTypeSpec(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[i]))));
        QVariant value;
        switch (sqlite3_value_type(argv[i + 1])) {
        case SQLITE_INTEGER: value = qint64(sqlite3_value_int64(argv[i + 1])); break;
        case SQLITE_FLOAT: value = sqlite3_value_double(argv[i + 1]); break;
        case SQLITE_NULL: break;
        case SQLITE_BLOB:
            value = QByteArray(static_cast<const char *>(sqlite3_value_blob(argv[i + 1])), sqlite3_value_bytes(argv[i + 1]));
            break;
        default:
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[i + 1])),
                                      sqlite3_value_bytes(argv[i + 1]));
        }
        values << keyValueText(value, type ? *type : typeOfValue(value));
    }
    const QByteArray message = QByteArray(kDuplicatePrefix) + values.join(QLatin1Char('\x1f')).toUtf8();
    sqlite3_result_error(context, message.constData(), int(message.size()));
}

} // namespace

void registerDuplicateKeyFunction(sqlite3 *db)
{
    const int rc = sqlite3_create_function_v2(db, "nv_duplicate_key", -1, SQLITE_UTF8, nullptr, duplicateKeyFunction,
                                              nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw storage::SqliteError(rc, QStringLiteral("cannot register nv_duplicate_key"));
}

Error duplicateOnCreateIndex(ExecContext &context, const catalog::TableInfo &table, const catalog::IndexInfo &index)
{
    QStringList keys;
    std::vector<SqlType> types;
    for (const int key : index.keys) {
        const auto *column = columnById(table, key);
        keys << quoteName(column->name);
        types.push_back(column->type);
    }
    const QString list = keys.join(QStringLiteral(", "));
    storage::Statement select(context.session.connection().handle(),
                              QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 HAVING count(*) > 1 LIMIT 1")
                                  .arg(list, table.sqliteName()));
    QStringList values;
    if (select.step())
        for (int i = 0; i < int(types.size()); ++i)
            values << keyValueText(select.value(i), types[size_t(i)]);
    return errors::createUniqueIndexDuplicate(table.displayName(), index.name, values);
}

Error dataChangeError(ExecContext &context, const catalog::TableInfo &table, const storage::SqliteError &error,
                      const QString &operation, const std::function<void()> &rerun)
{
    const int code = error.code();
    if (code == SQLITE_CONSTRAINT_NOTNULL) {
        const QStringList columns = failedColumns(error.message());
        return errors::nullNotAllowed(columns.value(0),
                                      table.database.name + QStringLiteral(".dbo.") + table.object.name, operation);
    }
    if (code != SQLITE_CONSTRAINT_UNIQUE && code != SQLITE_CONSTRAINT_PRIMARYKEY)
        return fromSqlite(error, context.session.spid);
    const auto *index = indexFor(table, failedColumns(error.message()));
    if (!index)
        return fromSqlite(error, context.session.spid);

    QStringList matches;
    QStringList reports;
    for (const int key : index->keys) {
        const auto *column = columnById(table, key);
        const QString name = quoteName(column->name);
        matches << QStringLiteral("k.%1 IS NEW.%1").arg(name);
        reports << QStringLiteral("'%1', NEW.%2").arg(column->type.typeSpec(), name);
    }
    const bool update = operation == QLatin1String("UPDATE");
    if (update)
        matches << QStringLiteral("k.rowid <> NEW.rowid");
    auto &connection = context.session.connection();
    connection.exec(QStringLiteral("CREATE TEMP TRIGGER nv_duplicate BEFORE %1 ON %2 WHEN EXISTS (SELECT 1 FROM %2 "
                                   "AS k WHERE %3) BEGIN SELECT nv_duplicate_key(%4); END")
                        .arg(update ? QStringLiteral("UPDATE") : QStringLiteral("INSERT"), table.sqliteName(),
                             matches.join(QStringLiteral(" AND ")), reports.join(QStringLiteral(", "))));
    QStringList values;
    try {
        connection.transaction([&] {
            rerun();
            throw storage::SqliteError(0, QString());
        });
    } catch (const storage::SqliteError &again) {
        const QString text = again.message();
        const int at = text.indexOf(QLatin1String(kDuplicatePrefix));
        if (at >= 0)
            values = text.mid(at + int(strlen(kDuplicatePrefix))).split(QLatin1Char('\x1f'));
    }
    connection.exec(QStringLiteral("DROP TRIGGER temp.nv_duplicate"));
    return duplicateError(table, *index, values);
}

} // namespace tsql::executor
