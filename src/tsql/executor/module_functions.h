// SQLite functions of a session that reach its running modules: live
// variable values, scalar user functions and the error a CATCH block handles.
#pragma once

struct sqlite3;

namespace tsql {
class SessionState;
}

namespace tsql::executor {

// Installs t_variable(name), t_udf(dbid, id, args...) and t_error_number()
// ... t_error_procedure() on the session's connection; session must outlive it.
void registerModuleFunctions(sqlite3 *db, SessionState *session);

} // namespace tsql::executor
