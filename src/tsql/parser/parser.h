// Entry point of the T-SQL parser: batch text in, syntax tree out.
#pragma once

#include "tsql/ast/ast.h"
#include "tsql/engine/server_message.h"

namespace tsql {

using Batch = ast::Batch;

struct ParseOptions {
    // QUOTED_IDENTIFIER: when off, "text" is a string literal. A SET
    // QUOTED_IDENTIFIER statement in the batch changes it for what follows.
    bool quotedIdentifier = true;
    // Emulated major version: syntax newer than it is not recognised.
    int serverVersion = 16;
};

// Parses one batch (no GO separators; optional ';' between statements).
// `:name` outside strings, [identifiers] and comments becomes a Parameter.
// Throws tsql::Error on the first syntax error, with SQL Server's number and
// text (102, 156, 105 ...) and the line (1-based) where it was found.
Batch parseBatch(const QString &text, const ParseOptions &options = {});

// Parses a single expression (used for stored defaults and by tests).
// Throws tsql::Error like parseBatch when the text is not exactly one expression.
ast::ExprPtr parseExpression(const QString &text);

} // namespace tsql
