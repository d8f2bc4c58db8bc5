// Dynamic SQL: EXEC ('text' + @v) and sp_executesql @stmt, @params, args.
// The text is parsed as a batch of its own and runs one nesting level down
// with its own variables; a syntax error in it ends only the EXEC.
#pragma once

#include "tsql/ast/control.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

void runDynamicSql(ExecContext &context, const ast::ExecuteStatement &statement);

// sp_executesql: the statement and the definitions must be Unicode text
// (214); arguments bind to the defined parameters as a procedure's do.
// Returns the return code.
int runExecuteSql(ExecContext &context, const ast::ExecuteStatement &statement);

} // namespace tsql::executor
