// Shared table work of the schema statements: column definitions to catalogue
// columns, catalogue rows, SQLite tables and indexes, and rebuilding a table
// when SQLite cannot alter it in place.
#pragma once

#include "tsql/ast/ddl.h"
#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

// A column of CREATE TABLE / ALTER TABLE ADD, resolved: type, nullability
// (ANSI_NULL_DFLT_ON when unspecified; key columns NOT NULL), identity and
// its default constraint (name given or generated as SQL Server does).
struct ColumnDefinition {
    catalog::ColumnInfo column;
    bool primaryKey = false;           // a column-level PRIMARY KEY / UNIQUE follows
    const ast::Constraint *keyConstraint = nullptr;
};
ColumnDefinition resolveColumn(ExecContext &context, const ast::ColumnDef &definition, const QString &table,
                               int colid, bool keyColumn);

// SQLite declaration of a column: "name" TYPE [NOT NULL].
QString columnDeclaration(const catalog::ColumnInfo &column);

// Creates the catalogue rows (object, columns, default constraints) and the
// SQLite table. Raises 2714 when the name is taken and 2705 on a repeated column.
catalog::TableInfo createTable(ExecContext &context, const catalog::DatabaseInfo &database, const QString &name,
                               const std::vector<catalog::ColumnInfo> &columns);

// Adds an object row (module text may be null) and returns its id; 2714 when the name is taken.
int insertObject(ExecContext &context, const catalog::DatabaseInfo &database, const QString &name,
                 const QString &xtype, int parent, const QString &module = {});

// Adds a catalogue column row (with its default constraint object, if any).
void insertColumnRow(ExecContext &context, const catalog::TableInfo &table, const catalog::ColumnInfo &column);
// Creates a DEFAULT constraint object for a column and records it on the column.
void setColumnDefault(ExecContext &context, const catalog::TableInfo &table, const QString &column,
                      const QString &constraintName, const ast::Expr &value);
// A default's expression as the catalogue keeps it: (expr), ((n)) for a number.
QString storedDefinition(const ast::Expr &expr);
QString generatedConstraintName(const QString &prefix, const QString &table, const QString &column);

// Creates an index (PK/UQ constraint or plain) on the table: catalogue rows
// and the SQLite index. Raises 1913/2714 on a taken name, 1911 on an unknown
// column, 8111 for a nullable key column, 1505 on duplicate rows.
void createIndex(ExecContext &context, catalog::TableInfo &table, const QString &name, const QString &kind,
                 bool unique, bool clustered, const std::vector<ast::IndexColumn> &columns);
// Adds a table constraint: PRIMARY KEY/UNIQUE as a unique index, DEFAULT on
// its column, CHECK/FOREIGN KEY enforced (constraints.h; checkRows: WITH CHECK).
// column: the column of a column-level one.
void addConstraint(ExecContext &context, catalog::TableInfo &table, const ast::Constraint &constraint,
                   const QString &column, bool checkRows = true);
// Drops an index with its constraint object, if it is one.
void dropIndex(ExecContext &context, const catalog::TableInfo &table, const catalog::IndexInfo &index);

// SQLite name of an index of the table; a unique index over a nullable
// column has a second one, named with kNullIndexSuffix.
QString sqliteIndexName(const catalog::TableInfo &table, int indid);
inline const QString kNullIndexSuffix = QStringLiteral("_null");
// CREATE INDEX statement(s) of an index as it is recorded.
QString indexDefinition(const catalog::TableInfo &table, const catalog::IndexInfo &index);

// Rebuilds the SQLite table with the given columns; sources[i] is the SQLite
// expression (over the old table) that fills column i. Indexes are recreated.
// A conversion error or NULL in a NOT NULL column leaves the table unchanged.
void rebuildTable(ExecContext &context, const catalog::TableInfo &table,
                  const std::vector<catalog::ColumnInfo> &columns, const QStringList &sources);

// Rewrites the catalogue rows of a table's column (type, nullability, identity).
void updateColumnRow(ExecContext &context, const catalog::TableInfo &table, const catalog::ColumnInfo &column);

// Reloads the table from the catalogue.
catalog::TableInfo reloadTable(ExecContext &context, const catalog::TableInfo &table);

} // namespace tsql::executor
