// The catalogue views SQL Server offers (sysobjects, syscolumns, ...): their
// columns with T-SQL types, and the SQLite views built from them.
#pragma once

#include <QString>

#include <vector>

namespace tsql::storage {

struct SystemViewColumn {
    const char *name;
    const char *type;       // T-SQL type text, e.g. "nvarchar(128)"
    const char *expression; // SQLite expression over the view's FROM clause
};

struct SystemView {
    enum class Scope {
        Database, // in every database file
        Master,   // in master only; reached from any database
        Session,  // a temporary table of each connection, filled per query
    };
    const char *name;
    Scope scope;
    const char *from; // SQLite FROM clause (Database/Master views)
    std::vector<SystemViewColumn> columns;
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
