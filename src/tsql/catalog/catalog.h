// Name resolution against the catalogue: databases of the server, tables,
// views and other objects of a database, with their columns and indexes.
// Every lookup lets the caller choose between "nothing" and SQL Server's error.
#pragma once

#include "tsql/runtime/types.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tsql::storage {
class AttachedDatabases;
}

namespace tsql::catalog {

enum class OnMissing { ReturnNothing, Raise };

struct DatabaseInfo {
    int dbid = 0;
    QString name;
    QString fileName;
    QString collation;
    int cmptlevel = 0;
};

struct ColumnInfo {
    int colid = 0;
    QString name;
    SqlType type;
    bool nullable = true;
    bool identity = false;
    qint64 identitySeed = 1;
    qint64 identityIncrement = 1;
    int defaultId = 0;      // object id of the DEFAULT constraint, 0 when none
    QString defaultName;
    QString defaultText;    // T-SQL expression text of the default
};

struct IndexInfo {
    int indid = 0;
    QString name;
    QString kind;           // "PK", "UQ" or "IX"
    bool unique = false;
    bool clustered = false;
    int constraintId = 0;
    std::vector<int> keys;  // colids in key order
};

struct ObjectInfo {
    int id = 0;
    QString name;
    QString xtype;          // trimmed: "U", "V", "S", "PK", "D" ...
    int parent = 0;
};

// A table or view ready for translation: where SQLite finds it and its columns.
struct TableInfo {
    ObjectInfo object;
    DatabaseInfo database;
    QString schema;         // SQLite schema alias ("main", "db7", "temp")
    bool system = false;    // a catalogue view (sysobjects ...)
    std::vector<ColumnInfo> columns;
    std::vector<IndexInfo> indexes;

    // Column by name without case, or nullptr.
    const ColumnInfo *findColumn(const QString &name) const;
    const ColumnInfo *identityColumn() const;
    // "schema"."name" for SQLite.
    QString sqliteName() const;
    // dbo.NAME as SQL Server names the object in messages.
    QString displayName() const { return QStringLiteral("dbo.") + object.name; }
};

class CatalogCache;
struct CachedDatabase;

// Lookups read through the session's cache of catalogue rows (catalog_cache.h).
class Catalog {
public:
    explicit Catalog(storage::AttachedDatabases &databases);
    ~Catalog();

    // The session's tempdb (#temp tables, table variables).
    static DatabaseInfo tempdb();

    // Database by name (tempdb included); Raise gives 911.
    std::optional<DatabaseInfo> database(const QString &name, OnMissing onMissing) const;
    std::optional<DatabaseInfo> databaseById(int dbid) const;
    std::vector<DatabaseInfo> databases() const;

    // SQLite schema alias of the database, attaching it when needed.
    QString schemaOf(const DatabaseInfo &database) const;

    // Any object of the database by name (tables, constraints, indexes are not objects).
    std::optional<ObjectInfo> object(const DatabaseInfo &database, const QString &name) const;
    std::optional<ObjectInfo> objectById(const DatabaseInfo &database, int id) const;

    // Source text kept for a module (view, procedure, default), empty when none.
    QString moduleText(const DatabaseInfo &database, int id) const;
    // Module texts of the triggers on table id, oldest first.
    std::vector<QString> triggerTexts(const DatabaseInfo &database, int tableId) const;

    // Table, view or catalogue view by name; Raise gives 208.
    std::optional<TableInfo> table(const DatabaseInfo &database, const QString &name, OnMissing onMissing) const;
    TableInfo tableById(const DatabaseInfo &database, int id) const;

    // Next free object id of the database.
    int nextObjectId(const DatabaseInfo &database) const;

    // A statement begins: cached rows are checked against the catalogue stamps again.
    void beginStatement();

private:
    // The session's cached rows of the database, dropped first when its catalogue stamp changed.
    CachedDatabase &cached(const DatabaseInfo &database) const;
    TableInfo readTable(const DatabaseInfo &database, int id) const;

    storage::AttachedDatabases &m_databases;
    std::unique_ptr<CatalogCache> m_cache;
};

} // namespace tsql::catalog
