// Runners of the system procedures, one group per file; the registry in
// system_procedure.cpp lists them with their parameters.
#pragma once

#include "tsql/executor/system_procedure.h"

namespace tsql::executor::sysproc {

// Logins and server roles (sysproc_logins.cpp).
int addLogin(ExecContext &context, const ProcedureArguments &arguments);
int dropLogin(ExecContext &context, const ProcedureArguments &arguments);
int defaultLanguage(ExecContext &context, const ProcedureArguments &arguments);
int addServerRoleMember(ExecContext &context, const ProcedureArguments &arguments);
int dropServerRoleMember(ExecContext &context, const ProcedureArguments &arguments);

// Database settings and files (sysproc_database.cpp).
int dbCompatibilityLevel(ExecContext &context, const ProcedureArguments &arguments);
int dbOption(ExecContext &context, const ProcedureArguments &arguments);
int helpFile(ExecContext &context, const ProcedureArguments &arguments);

// Objects and sessions (sysproc_objects.cpp).
int rename(ExecContext &context, const ProcedureArguments &arguments);
int helpText(ExecContext &context, const ProcedureArguments &arguments);
int indexesRowset(ExecContext &context, const ProcedureArguments &arguments);
int who(ExecContext &context, const ProcedureArguments &arguments);

// Catalogue of the current database (sysproc_catalog.cpp).
int refreshView(ExecContext &context, const ProcedureArguments &arguments);
// The procedures of schema/system_procedures.txt, by arguments.procedure.
int catalogQuery(ExecContext &context, const ProcedureArguments &arguments);

} // namespace tsql::executor::sysproc
