// The T-SQL syntax tree the parser builds and the executor runs.
//
// Node families:
// - Expr (expression.h): tagged by ExprKind; literals, column names, * and t.*,
//   @variables, @@globals, :parameters, unary/binary operators, LIKE, IN,
//   BETWEEN, IS NULL, EXISTS, CASE, function calls, CAST, CONVERT, dateparts,
//   scalar subqueries and DEFAULT.
// - Query (query.h): plain structs, not nodes. A Query is QuerySpecs joined
//   by UNION/EXCEPT/INTERSECT plus ORDER BY; a QueryBlock holds TOP, DISTINCT,
//   the select list, INTO, FROM (TableSource trees of tables, derived tables,
//   functions and joins), WHERE, GROUP BY and HAVING.
// - Statement (statement.h): tagged by StatementKind, one class per kind in
//   dml.h (SELECT/INSERT/UPDATE/DELETE/TRUNCATE), ddl.h (tables, indexes,
//   databases), session.h (USE, SET options, GRANT, logins, BACKUP, DBCC),
//   control.h (flow, variables, EXEC, cursors, transactions) and module.h
//   (procedures, functions, views, triggers).
//
// Every node has `kind()`, `line` (1-based within the batch), `as<T>()` for a
// checked down-cast and `toString()` that prints T-SQL which parses back to an
// equal tree. Children are shared_ptr; a parsed tree is not changed afterwards.
#pragma once

#include "tsql/ast/control.h"
#include "tsql/ast/ddl.h"
#include "tsql/ast/dml.h"
#include "tsql/ast/expression.h"
#include "tsql/ast/module.h"
#include "tsql/ast/names.h"
#include "tsql/ast/query.h"
#include "tsql/ast/session.h"
#include "tsql/ast/statement.h"
