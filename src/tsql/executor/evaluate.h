// One scalar expression evaluated outside a query (SET, DECLARE, PRINT,
// RAISERROR and EXEC arguments, RETURN) by a one-row SQLite SELECT.
#pragma once

#include "tsql/ast/expression.h"
#include "tsql/runtime/types.h"

#include <QVariant>

namespace tsql::executor {

struct ExecContext;

struct Value {
    QVariant value; // storage representation; null QVariant is NULL
    SqlType type;   // the expression's T-SQL type
};

// Evaluates expr with the context's variables and parameters; raises what
// the translation or the evaluation raises (137, 207, 245 ...).
Value evaluate(ExecContext &context, const ast::Expr &expr);

} // namespace tsql::executor
