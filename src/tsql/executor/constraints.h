// CHECK and FOREIGN KEY constraints: their catalogue rows and the SQLite
// triggers that enforce them (547), referential actions included.
#pragma once

#include "tsql/ast/ddl.h"
#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

// Adds a CHECK or FOREIGN KEY constraint to table (column: the column of a
// column-level one). checkRows: the rows already in the table are checked
// (547 for the first that fails); otherwise the constraint is not trusted.
void addCheckOrForeignKey(ExecContext &context, const catalog::TableInfo &table, const ast::Constraint &constraint,
                          const QString &column, bool checkRows);

// ALTER TABLE ... [WITH CHECK|NOCHECK] CHECK|NOCHECK CONSTRAINT names (ALL when empty).
void setConstraintsEnabled(ExecContext &context, const catalog::TableInfo &table, const QStringList &names,
                           bool enable, bool checkRows);

// Drops the constraint's triggers (its rows go with its object row).
void dropCheckOrForeignKey(ExecContext &context, const catalog::DatabaseInfo &database, int id);
// Drops every CHECK/FOREIGN KEY constraint that belongs to table.
void dropTableConstraints(ExecContext &context, const catalog::TableInfo &table);

// Name of a foreign key of another table that references table, empty when none.
QString referencingForeignKey(ExecContext &context, const catalog::TableInfo &table);

// The CHECK and FOREIGN KEY constraints that use the column: name, and true for a foreign key.
std::vector<std::pair<QString, bool>> constraintsOnColumn(ExecContext &context, const catalog::TableInfo &table,
                                                          int colid);

// The triggers of the constraints on or referencing table, taken away while
// the table is rebuilt: detach returns their SQL, attach creates them again.
QStringList detachConstraintTriggers(ExecContext &context, const catalog::TableInfo &table);
void attachConstraintTriggers(ExecContext &context, const QStringList &triggers);

} // namespace tsql::executor
