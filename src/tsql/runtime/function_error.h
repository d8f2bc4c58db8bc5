// Carrying a server error out of a SQLite function: the function encodes it
// into sqlite3_result_error, the executor decodes sqlite3_errmsg().
#pragma once

#include "tsql/engine/server_message.h"

#include <optional>

struct sqlite3_context;

namespace tsql::runtime {

// Fails the current SQLite function call with error.
void raise(sqlite3_context *ctx, const Error &error);
// The message text raise() gives SQLite, also for RAISE(ABORT, ...) in triggers.
QByteArray encodeError(const Error &error);

// The error raised by raise() if sqliteMessage carries one (number, level,
// state and text restored; line is left for the executor), else nullopt.
std::optional<Error> decodeError(const char *sqliteMessage);

} // namespace tsql::runtime
