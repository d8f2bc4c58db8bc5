// Scalar user-defined functions called from inside a query: the query's
// SQLite function t_udf runs the body on the same session.
#pragma once

#include "tsql/executor/context.h"

#include <vector>

namespace tsql::executor {

// Runs scalar function id of database dbid with argument values (storage
// representation) converted to its parameter types; returns the RETURN
// value converted to the declared return type. Errors of the body leave as
// tsql::Error; 217 past 32 nesting levels.
QVariant callScalarFunction(ExecContext &caller, int dbid, int id, const std::vector<QVariant> &arguments);

} // namespace tsql::executor
