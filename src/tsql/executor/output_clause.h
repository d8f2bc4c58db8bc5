// OUTPUT of INSERT, UPDATE and DELETE: the rows the statement changed, read
// from the inserted/deleted captures, returned as a result set or written
// INTO a table or table variable.
#pragma once

#include "tsql/ast/dml.h"
#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

// inserted and deleted are the captures of the statement's rows (a source
// the event has not stays out of reach); their nv_rowid pairs an updated
// row's old and new values.
void runOutput(ExecContext &context, const ast::OutputClause &output, const catalog::TableInfo *inserted,
               const catalog::TableInfo *deleted);

} // namespace tsql::executor
