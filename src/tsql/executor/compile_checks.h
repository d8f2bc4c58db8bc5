// Checks SQL Server makes when it compiles a batch or a module, before any
// statement runs.
#pragma once

#include "tsql/ast/ast.h"

namespace tsql::executor {

// BREAK/CONTINUE outside a WHILE (also in module bodies): 135/136, level 15;
// the batch does not run.
void checkBatch(const ast::Batch &batch);

// A function body may not change tables (table variables aside), print,
// raise, run dynamic SQL or handle transactions: 443 naming the operation.
void checkFunctionBody(const ast::CreateFunctionStatement &function);

} // namespace tsql::executor
