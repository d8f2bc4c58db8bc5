// Installs the T-SQL runtime on a SQLite connection: collation TURKISH_CI_AS
// and the t_* functions the query translator emits.
//
// Naming: T-SQL function F(args) is SQLite t_f(args), same argument order;
// dateparts are passed as text ('day', 'dd', ...). Operators and casts:
//   a + b                 t_add(a, b)      strings concatenate, NULL gives NULL,
//                                          a number and a string convert the string
//   a / b, a % b          t_div, t_mod     integer division for two integers, 8134 on zero
//   exact a op b          t_dec(op, a, b, precision, scale, kind)  decimal/money result
//                                          (op: 0 + 1 - 2 * 3 / 4 %; kind: 0 numeric 1 money 2 smallmoney)
//   integer a op b        t_int(op, a, b, type)  (type: 0 tinyint 1 smallint 2 int 3 bigint)
//   -decimal              t_neg(x)
//   SUM, AVG              see exact_aggregates.h
//   datetime + number     t_datetime_add(d, days)
//   v LIKE p [ESCAPE e]   t_like(v, p [, e])
//   CAST(x AS t)          t_cast(x, 'typespec' [, 'source typespec'])
//   CONVERT(t, x [, s])   t_convert('typespec', x [, style [, 'source typespec']])
//   value into a column   t_store(x, 'typespec')  (raises 8152 on truncation)
//   @@SPID, @@LANGUAGE, @@DATEFIRST, @@ROWCOUNT, @@ERROR, DB_NAME(), SUSER_SNAME(),
//   HOST_NAME()           t_spid(), t_language(), t_datefirst(), t_rowcount(),
//                         t_error(), t_db_name(), t_suser_sname(), t_host_name()
// The source typespec, when the translator knows it, lets datetime, decimal and
// money values be formatted as SQL Server formats them.
#pragma once

#include <QString>

#include <optional>

struct sqlite3;

namespace tsql {

struct SessionSettings;

// Registers the collation and every runtime function on db. settings must
// outlive db; functions read it at call time. Throws std::runtime_error if
// SQLite refuses a registration (a programming error).
void registerRuntime(sqlite3 *db, SessionSettings *settings);

// Argument counts of a built-in T-SQL scalar function, by its T-SQL name.
struct BuiltinArity {
    int minArgs = 0;
    int maxArgs = 0;  // -1: any number
};
// nullopt when name is not a built-in function of the runtime (the caller
// raises 195 unless it knows the function itself); the caller raises 174/189
// when the argument count is outside the range.
std::optional<BuiltinArity> builtinArity(const QString &name);

} // namespace tsql
