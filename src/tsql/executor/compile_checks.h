// Checks SQL Server makes when it compiles a batch or a module, before any
// statement runs.
#pragma once

#include "tsql/ast/ast.h"
#include "tsql/engine/session.h"
#include "tsql/engine/session_state.h"

namespace tsql::executor {

// BREAK/CONTINUE outside a WHILE (also in module bodies): 135/136, level 15;
// GOTO and label faults (label_checks.h);
// the batch does not run.
void checkBatch(const ast::Batch &batch);

// Resolves the names of the batch's data statements against the tables that
// exist now, as SQL Server compiles a batch: a missing column of an existing
// table (207, 209, 4104) is the batch's error and nothing runs. A statement
// over a table that does not exist yet is resolved when it runs.
void checkBatchNames(SessionState &session, const Parameters &parameters, const ast::Batch &batch);

// The same for the body of a procedure or trigger being created: a missing
// column of an existing table fails the CREATE, the message naming module.
// The parameters are declared first; a trigger's inserted and deleted have
// the columns of triggerTable.
void checkModuleNames(SessionState &session, const QString &module,
                      const std::vector<ast::ProcedureParameter> &parameters, const ast::StatementList &body,
                      const catalog::TableInfo *triggerTable = nullptr);

// A function body may not change tables (table variables aside), print,
// raise, run dynamic SQL or handle transactions: 443 naming the operation.
void checkFunctionBody(const ast::CreateFunctionStatement &function);

} // namespace tsql::executor
