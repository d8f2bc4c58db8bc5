// Running a statement list as a batch, a module call or dynamic SQL does:
// its own context and variable frame, one nesting level deeper, the same
// error rules as the batch loop (executor/batch.cpp).
#pragma once

#include "tsql/ast/statement.h"
#include "tsql/executor/context.h"
#include "tsql/executor/cursor_set.h"
#include "tsql/executor/table_variables.h"
#include "tsql/executor/variables.h"

namespace tsql::executor {

// How a statement list ended: after its last statement, at BREAK/CONTINUE
// (for the enclosing WHILE), at RETURN, or at a GOTO whose label
// (ExecContext::gotoLabel) is outside the list.
enum class Flow { Next, Break, Continue, Return, Goto };

// Runs statements in order. Errors are reported into the output (with the
// context's procedure name), handed to the enclosing CATCH, or end the batch
// by an exception the batch loop catches; let it pass.
Flow runStatements(ExecContext &context, const ast::StatementList &statements);

// Runs the body of a module call or dynamic batch: as runStatements, but an
// error that ends the batch in SQL Server's compile-time sense (208 of a
// table created later, 137 ...) ends only this module; the caller goes on.
Flow runModule(ExecContext &context, const ast::StatementList &statements);

// Reports error as raised in context at the error's own line (a syntax
// error of dynamic SQL): to the enclosing CATCH block or into the output;
// the batch goes on.
void reportError(ExecContext &context, const Error &error);

// One call of a procedure, function, trigger or dynamic batch. While it
// lives, variables resolve in its own frame and @@NESTLEVEL is one higher.
class ModuleCall {
public:
    // module: name for messages and ERROR_PROCEDURE(); empty for dynamic SQL.
    // Throws 217 when the call would pass 32 levels.
    ModuleCall(ExecContext &caller, const QString &module);
    ~ModuleCall();
    ModuleCall(const ModuleCall &) = delete;
    ModuleCall &operator=(const ModuleCall &) = delete;

    ExecContext &context() { return m_context; }
    VariableFrame &frame() { return m_frame; }
    LocalTables &tables() { return m_tables; }

private:
    SessionState &m_session;
    VariableFrame m_frame;
    ExecContext m_context;
    VariableFrame *m_previousFrame;
    std::optional<qint64> m_callerIdentity; // the caller's SCOPE_IDENTITY(), back at the end
    LocalTables m_tables;   // table variables of the call, dropped at its end
    CursorSet m_cursors;    // LOCAL cursors of the call
};

} // namespace tsql::executor
