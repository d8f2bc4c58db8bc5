// GOTO and its labels as SQL Server compiles them: every label once in a
// batch or module body (132), every GOTO to a label of it (133), never into
// a TRY or CATCH block from outside it (1026).
#pragma once

#include "tsql/ast/statement.h"

namespace tsql::executor {

// module: the name for the message; empty for a batch.
void checkLabels(const ast::StatementList &statements, const QString &module);

} // namespace tsql::executor
