// Every server error the engine raises: one factory per SQL Server message
// number, worded exactly as SQL Server words it.
#pragma once

#include "tsql/engine/server_message.h"

namespace tsql::errors {

// Builds an error of the given number, level and text (state 1, line unset).
Error make(int number, int severity, const QString &text);

// ---- Syntax (parser) ----
Error syntaxNear(const QString &token);           // 102
Error syntaxNearKeyword(const QString &keyword);  // 156
Error unclosedQuote(const QString &rest);         // 105

// ---- Names and objects ----

// ---- Data ----

// ---- Server, logins and databases ----

} // namespace tsql::errors
