// EXEC of a procedure: evaluating its arguments and the hook for user
// procedures, which come after the system procedures.
#pragma once

#include "tsql/ast/ast.h"
#include "tsql/executor/context.h"

#include <optional>

namespace tsql::executor {

// Value of one EXEC argument: a bare identifier is its name as text, as
// SQL Server reads it; anything else is evaluated as an expression.
QVariant evaluateArgument(ExecContext &context, const ast::Expr &value);

// Position of each EXEC argument among the declared parameters (names
// matched without case); raises 119, 8144 and 8145 as SQL Server does.
std::vector<int> argumentPositions(const QString &procedure, const QStringList &parameters,
                                   const ast::ExecuteStatement &statement);

// Runs the user procedure with the statement's arguments and returns its return code,
// or nullopt when the database has no procedure of that name.
std::optional<int> runUserProcedure(ExecContext &context, const ast::ObjectName &procedure,
                                   const ast::ExecuteStatement &statement);

} // namespace tsql::executor
