// User-defined functions: a scalar one called from inside a query (its SQLite
// function t_udf runs the body on the same session), a multi-statement
// table-valued one run before the query that reads its rows.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"
#include "tsql/executor/module_store.h"

#include <vector>

namespace tsql::executor {

// Runs scalar function id of database dbid with argument values (storage
// representation) converted to its parameter types; returns the RETURN
// value converted to the declared return type. Errors of the body leave as
// tsql::Error; 217 past 32 nesting levels.
QVariant callScalarFunction(ExecContext &caller, int dbid, int id, const std::vector<QVariant> &arguments);

// Runs a multi-statement table-valued function with argument values and
// returns its result table: a table of the caller's scope bound to
// resultName (emptied first when the caller runs the query again), in which
// the body fills the RETURNS @table.
const catalog::TableInfo &callTableFunction(ExecContext &caller, const LoadedModule &module,
                                            const std::vector<QVariant> &arguments, const QString &resultName);

} // namespace tsql::executor
