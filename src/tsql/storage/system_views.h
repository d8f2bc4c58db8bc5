// The catalogue views SQL Server offers (sysobjects, sys.objects,
// INFORMATION_SCHEMA.TABLES, ...): their columns with T-SQL types, and the
// SQLite views built from them. They are listed in schema/system_views.txt.
#pragma once

#include <QString>

#include <vector>

namespace tsql::storage {

struct SystemViewColumn {
    QString name;
    QString type;       // T-SQL type text, e.g. "nvarchar(128)"
    QString expression; // SQLite expression over the view's FROM clause; kDatabaseName for the database's name
};

// The expression of a column that holds the name of the database the view is
// read in: NULL in the SQLite view, filled in by the query that reads it.
inline const char *const kDatabaseName = "@database";

struct SystemView {
    enum class Scope {
        Database, // in every database file
        Master,   // in master only; reached from any database
        Session,  // a temporary table of each connection, filled per query
    };
    QString name;     // "sysobjects", "sys.objects", "INFORMATION_SCHEMA.TABLES"
    Scope scope;
    QString from;     // SQLite FROM clause (Database/Master views)
    std::vector<SystemViewColumn> columns;
    bool readsDatabaseName() const;
};

// Every system view, looked up by name without case.
const std::vector<SystemView> &systemViews();
const SystemView *findSystemView(const QString &name);

// CREATE VIEW (or CREATE TEMP TABLE for Session scope) text of a view;
// temporary: a CREATE TEMP VIEW over the temp schema's catalogue (tempdb).
QString systemViewDefinition(const SystemView &view, bool temporary = false);

// Version of the catalogue tables and view definitions; files with an older
// one get them anew. 5: exact numbers stored as decimal text (exact_columns.h).
constexpr int kSystemViewsVersion = 5;

} // namespace tsql::storage
