// INSERT ... EXEC: the procedure or dynamic batch runs first; the rows of
// its result sets wait in a staging table of the session's temp schema for
// the one INSERT that takes them all.
#pragma once

#include "tsql/ast/control.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

struct StagedRows {
    QString source;  // SQLite query of the rows, columns c1..cn in storage representation
    size_t columns = 0;
};

// Runs execute; its messages and other output go on as usual, its result
// sets (without their row counts) are staged. A result set with another
// number of columns than the first: 213. Without any result set the rows
// are none, with columnsWhenNone columns.
StagedRows stageExecuteRows(ExecContext &context, const ast::ExecuteStatement &execute, size_t columnsWhenNone);

} // namespace tsql::executor
