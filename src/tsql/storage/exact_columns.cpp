// Conversion of REAL exact-number columns to decimal text.
#include "tsql/storage/exact_columns.h"

#include "tsql/runtime/decimal.h"
#include "tsql/storage/name_key.h"

#include <sqlite3.h>

#include <map>
#include <vector>

namespace tsql::storage {

namespace {

struct ExactColumn {
    QString name;
    int scale = 0;
};

std::map<QString, std::vector<ExactColumn>> exactColumns(Connection &connection)
{
    Statement query(connection.handle(),
                    QStringLiteral("SELECT o.name, c.name, coalesce(c.scale, 4) FROM nv_columns c "
                                   "JOIN nv_objects o ON o.id = c.id "
                                   "WHERE trim(o.xtype) = 'U' AND c.xtype IN (106, 108, 60, 122)"));
    std::map<QString, std::vector<ExactColumn>> tables;
    while (query.step())
        tables[query.text(0)].push_back({query.text(1), int(query.integer(2))});
    return tables;
}

void declareAsText(Connection &connection, const std::map<QString, std::vector<ExactColumn>> &tables)
{
    const QString exact = QStringLiteral(" TEXT COLLATE ") + QLatin1String(decimal::kCollation);
    Statement version(connection.handle(), QStringLiteral("PRAGMA schema_version"));
    version.step();
    const qint64 schemaVersion = version.integer(0);
    version.reset();
    connection.exec(QStringLiteral("PRAGMA writable_schema=ON"));
    for (const auto &[table, columns] : tables) {
        Statement read(connection.handle(),
                       QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?"));
        read.bindText(1, table);
        if (!read.step())
            continue;
        QString sql = read.text(0);
        for (const auto &column : columns)
            sql.replace(quoteName(column.name) + QStringLiteral(" REAL"), quoteName(column.name) + exact);
        Statement write(connection.handle(),
                        QStringLiteral("UPDATE sqlite_schema SET sql = ? WHERE type = 'table' AND name = ?"));
        write.bindText(1, sql);
        write.bindText(2, table);
        write.run();
    }
    connection.exec(QStringLiteral("PRAGMA schema_version=%1").arg(schemaVersion + 1));
    connection.exec(QStringLiteral("PRAGMA writable_schema=OFF"));
}

} // namespace

void convertExactColumns(Connection &connection)
{
    const auto tables = exactColumns(connection);
    if (tables.empty())
        return;
    const int rc = sqlite3_create_collation_v2(connection.handle(), decimal::kCollation, SQLITE_UTF8, nullptr,
                                               decimal::sqliteCompare, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, QStringLiteral("registering ") + QLatin1String(decimal::kCollation));
    declareAsText(connection, tables);
    // REAL values sort by number under any collation, so the indexes stay in order while they turn to text.
    for (const auto &[table, columns] : tables) {
        QStringList sets;
        for (const auto &column : columns)
            sets << QStringLiteral("%1 = CASE WHEN typeof(%1) = 'real' THEN printf('%.%2f', %1) ELSE %1 END")
                        .arg(quoteName(column.name))
                        .arg(column.scale);
        connection.exec(QStringLiteral("UPDATE %1 SET %2").arg(quoteName(table), sets.join(QStringLiteral(", "))));
    }
}

} // namespace tsql::storage
