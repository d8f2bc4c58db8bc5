// Catalogue lookups over the nv_* tables of master and of each database file.
#include "tsql/catalog/catalog.h"

#include "tsql/catalog/catalog_cache.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/attached_databases.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/system_views.h"

#include <QStringList>

#include <sqlite3.h>

namespace tsql::catalog {

using storage::nameKey;
using storage::quoteName;
using storage::Statement;

namespace {

DatabaseInfo readDatabase(const Statement &row)
{
    DatabaseInfo info;
    info.dbid = int(row.integer(0));
    info.name = row.text(1);
    info.fileName = row.text(2);
    info.collation = row.text(3);
    info.cmptlevel = int(row.integer(4));
    return info;
}

const char *kDatabaseColumns = "SELECT dbid, name, filename, collation, cmptlevel FROM main.nv_databases ";

SqlType typeOf(const QString &typeText)
{
    const auto type = parseTypeSpec(typeText);
    Q_ASSERT(type);
    return type ? *type : SqlType::of(TypeId::Int);
}

std::vector<ColumnInfo> systemColumns(const storage::SystemView &view)
{
    std::vector<ColumnInfo> columns;
    int colid = 0;
    for (const auto &column : view.columns) {
        ColumnInfo c;
        c.colid = ++colid;
        c.name = column.name;
        c.type = typeOf(column.type);
        columns.push_back(std::move(c));
    }
    return columns;
}

TableInfo systemTable(const storage::SystemView &view, const DatabaseInfo &database, const QString &schema)
{
    // The views' columns, in the order of storage::systemViews().
    static const std::vector<std::vector<ColumnInfo>> columns = [] {
        std::vector<std::vector<ColumnInfo>> all;
        for (const auto &each : storage::systemViews())
            all.push_back(systemColumns(each));
        return all;
    }();
    TableInfo info;
    info.object.name = view.name;
    info.object.xtype = QStringLiteral("V");
    info.database = database;
    info.schema = schema;
    info.system = true;
    info.columns = columns[size_t(&view - storage::systemViews().data())];
    return info;
}

// The nv_objects row of the schema whose column ("key" or "id") holds value.
std::optional<ObjectInfo> readObject(storage::Connection &connection, const QString &schema, const char *column,
                                     const QVariant &value)
{
    auto &row =
        connection.cached(QStringLiteral("SELECT id, name, rtrim(xtype), parent_obj FROM %1.nv_objects WHERE %2 = ?")
                              .arg(quoteName(schema), QLatin1String(column)));
    row.bind(1, value);
    if (!row.step())
        return std::nullopt;
    ObjectInfo info{int(row.integer(0)), row.text(1), row.text(2), int(row.integer(3))};
    row.reset();
    return info;
}

// The cached value of key in one of the entry's maps, else read() kept there.
// A value read while the entry was refilled under a newer stamp is not kept.
template <typename Map, typename Read>
typename Map::mapped_type lookup(CachedDatabase &entry, Map CachedDatabase::*map,
                                 const typename Map::key_type &key, Read &&read)
{
    if (const auto it = (entry.*map).find(key); it != (entry.*map).end())
        return it->second;
    const qint64 stamp = entry.stamp;
    typename Map::mapped_type value = read();
    if (entry.stamp == stamp)
        (entry.*map).emplace(key, value);
    return value;
}

} // namespace

const ColumnInfo *TableInfo::findColumn(const QString &name) const
{
    for (const auto &column : columns)
        if (storage::sameName(column.name, name))
            return &column;
    return nullptr;
}

const ColumnInfo *TableInfo::identityColumn() const
{
    for (const auto &column : columns)
        if (column.identity)
            return &column;
    return nullptr;
}

QString TableInfo::sqliteName() const
{
    return quoteName(schema) + QLatin1Char('.') + quoteName(object.name);
}

Catalog::Catalog(storage::AttachedDatabases &databases)
    : m_databases(databases), m_cache(std::make_unique<CatalogCache>())
{
}

Catalog::~Catalog() = default;

void Catalog::beginStatement()
{
    m_cache->beginStatement();
}

CachedDatabase &Catalog::cached(const DatabaseInfo &database) const
{
    const QString schema = schemaOf(database);
    const qint64 changes = sqlite3_total_changes64(m_databases.connection().handle());
    if (CachedDatabase *entry = m_cache->current(database.dbid, changes))
        return *entry;
    auto &row = m_databases.connection().cached(
        QStringLiteral("SELECT stamp FROM %1.nv_catalog_stamp").arg(quoteName(schema)));
    const qint64 stamp = row.step() ? row.integer(0) : 0;
    row.reset();
    return m_cache->entry(database.dbid, stamp, changes);
}

DatabaseInfo Catalog::tempdb()
{
    DatabaseInfo info;
    info.dbid = storage::AttachedDatabases::kTempdbId;
    info.name = QStringLiteral("tempdb");
    info.collation = QStringLiteral("Turkish_CI_AS");
    info.cmptlevel = 160;
    return info;
}

std::optional<DatabaseInfo> Catalog::database(const QString &name, OnMissing onMissing) const
{
    if (name.compare(QLatin1String("tempdb"), Qt::CaseInsensitive) == 0)
        return tempdb();
    auto &row = m_databases.connection().cached(QLatin1String(kDatabaseColumns) + QStringLiteral("WHERE key = ?"));
    row.bindText(1, nameKey(name));
    if (row.step()) {
        DatabaseInfo info = readDatabase(row);
        row.reset();
        return info;
    }
    if (onMissing == OnMissing::Raise)
        throw errors::databaseMissing(name);
    return std::nullopt;
}

std::optional<DatabaseInfo> Catalog::databaseById(int dbid) const
{
    if (dbid == storage::AttachedDatabases::kTempdbId)
        return tempdb();
    auto &row = m_databases.connection().cached(QLatin1String(kDatabaseColumns) + QStringLiteral("WHERE dbid = ?"));
    row.bindInt(1, dbid);
    if (!row.step())
        return std::nullopt;
    DatabaseInfo info = readDatabase(row);
    row.reset();
    return info;
}

std::vector<DatabaseInfo> Catalog::databases() const
{
    std::vector<DatabaseInfo> all;
    auto &row = m_databases.connection().cached(QLatin1String(kDatabaseColumns) + QStringLiteral("ORDER BY dbid"));
    while (row.step())
        all.push_back(readDatabase(row));
    return all;
}

QString Catalog::schemaOf(const DatabaseInfo &database) const
{
    // A transaction keeps the databases attached when it began.
    if (m_databases.inTransaction() && !m_databases.isAttached(database.dbid))
        throw errors::statementNotSupported(
            QStringLiteral("more than %1 databases in one transaction").arg(storage::AttachedDatabases::kMaxAttached));
    return m_databases.schemaFor(database.dbid, database.fileName);
}

std::optional<ObjectInfo> Catalog::object(const DatabaseInfo &database, const QString &name) const
{
    const QString key = nameKey(name);
    return lookup(cached(database), &CachedDatabase::objectsByKey, key, [&] {
        return readObject(m_databases.connection(), schemaOf(database), "key", key);
    });
}

std::optional<ObjectInfo> Catalog::objectById(const DatabaseInfo &database, int id) const
{
    return lookup(cached(database), &CachedDatabase::objectsById, id, [&] {
        return readObject(m_databases.connection(), schemaOf(database), "id", id);
    });
}

std::optional<TableInfo> Catalog::table(const DatabaseInfo &database, const QString &name,
                                        OnMissing onMissing) const
{
    const auto found = object(database, name);
    if (found && (found->xtype == QLatin1String("U") || found->xtype == QLatin1String("V")))
        return tableById(database, found->id);
    if (!found) {
        if (const auto *view = storage::findSystemView(name)) {
            using Scope = storage::SystemView::Scope;
            if (view->scope == Scope::Database)
                return systemTable(*view, database, schemaOf(database));
            if (view->scope == Scope::Master) {
                const auto master = databaseById(1);
                return systemTable(*view, *master, QStringLiteral("main"));
            }
            return systemTable(*view, database, QStringLiteral("temp"));
        }
    }
    if (onMissing == OnMissing::Raise)
        throw errors::invalidObject(name);
    return std::nullopt;
}

TableInfo Catalog::tableById(const DatabaseInfo &database, int id) const
{
    return lookup(cached(database), &CachedDatabase::tables, id, [&] { return readTable(database, id); });
}

TableInfo Catalog::readTable(const DatabaseInfo &database, int id) const
{
    TableInfo info;
    info.database = database;
    info.schema = schemaOf(database);
    const QString schema = quoteName(info.schema);
    info.object = *objectById(database, id);

    auto &columns = m_databases.connection().cached(
        QStringLiteral("SELECT c.colid, c.name, c.typespec, c.isnullable, c.is_identity, c.ident_seed, "
                       "c.ident_incr, c.default_id, d.name, c.default_text FROM %1.nv_columns c "
                       "LEFT JOIN %1.nv_objects d ON d.id = c.default_id WHERE c.id = ? ORDER BY c.colid")
            .arg(schema));
    columns.bindInt(1, id);
    while (columns.step()) {
        ColumnInfo c;
        c.colid = int(columns.integer(0));
        c.name = columns.text(1);
        c.type = typeOf(columns.text(2));
        c.nullable = columns.integer(3) != 0;
        c.identity = columns.integer(4) != 0;
        c.identitySeed = columns.integer(5);
        c.identityIncrement = columns.integer(6);
        c.defaultId = int(columns.integer(7));
        c.defaultName = columns.text(8);
        c.defaultText = columns.text(9);
        info.columns.push_back(std::move(c));
    }

    auto &indexes = m_databases.connection().cached(
        QStringLiteral("SELECT indid, name, kind, is_unique, clustered, constraint_id, keys FROM %1.nv_indexes "
                       "WHERE id = ? ORDER BY indid")
            .arg(schema));
    indexes.bindInt(1, id);
    while (indexes.step()) {
        IndexInfo index;
        index.indid = int(indexes.integer(0));
        index.name = indexes.text(1);
        index.kind = indexes.text(2);
        index.unique = indexes.integer(3) != 0;
        index.clustered = indexes.integer(4) != 0;
        index.constraintId = int(indexes.integer(5));
        for (const QString &key : indexes.text(6).split(QLatin1Char(','), Qt::SkipEmptyParts))
            index.keys.push_back(key.toInt());
        info.indexes.push_back(std::move(index));
    }
    return info;
}

QString Catalog::moduleText(const DatabaseInfo &database, int id) const
{
    return lookup(cached(database), &CachedDatabase::moduleTexts, id, [&] {
        auto &row = m_databases.connection().cached(
            QStringLiteral("SELECT module FROM %1.nv_objects WHERE id = ?").arg(quoteName(schemaOf(database))));
        row.bindInt(1, id);
        QString text;
        if (row.step())
            text = row.text(0);
        row.reset();
        return text;
    });
}

std::vector<QString> Catalog::triggerTexts(const DatabaseInfo &database, int tableId) const
{
    return lookup(cached(database), &CachedDatabase::triggerTexts, tableId, [&] {
        auto &row = m_databases.connection().cached(
            QStringLiteral("SELECT module FROM %1.nv_objects o WHERE parent_obj = ? AND xtype = 'TR' AND NOT EXISTS "
                           "(SELECT 1 FROM %1.nv_constraints k WHERE k.id = o.id AND k.disabled) ORDER BY id")
                .arg(quoteName(schemaOf(database))));
        row.bindInt(1, tableId);
        std::vector<QString> texts;
        while (row.step())
            texts.push_back(row.text(0));
        return texts;
    });
}

int Catalog::nextObjectId(const DatabaseInfo &database) const
{
    auto &row = m_databases.connection().cached(
        QStringLiteral("SELECT max(coalesce(max(id), 0), 999) + 1 FROM %1.nv_objects")
            .arg(quoteName(schemaOf(database))));
    row.step();
    const int id = int(row.integer(0));
    row.reset();
    return id;
}

} // namespace tsql::catalog
