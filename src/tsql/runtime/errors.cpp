// Factories of the engine's server errors, texts as SQL Server gives them.
#include "tsql/runtime/errors.h"

namespace tsql::errors {

Error make(int number, int severity, const QString &text)
{
    ServerMessage message;
    message.number = number;
    message.severity = severity;
    message.text = text;
    return Error(std::move(message));
}

// ---- Syntax (parser) ----

Error syntaxNear(const QString &token)
{
    return make(102, 15, QStringLiteral("Incorrect syntax near '%1'.").arg(token));
}

Error syntaxNearKeyword(const QString &keyword)
{
    return make(156, 15, QStringLiteral("Incorrect syntax near the keyword '%1'.").arg(keyword));
}

Error unclosedQuote(const QString &rest)
{
    return make(105, 15, QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(rest));
}

// ---- Names and objects ----

// ---- Data ----

// ---- Server, logins and databases ----

} // namespace tsql::errors
