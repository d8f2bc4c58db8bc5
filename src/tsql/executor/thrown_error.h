// The errors of THROW and RAISERROR.
// The error of a THROW statement: reported as any error, but it ends the
// batch when no CATCH block takes it.
#pragma once

#include "tsql/engine/server_message.h"

namespace tsql::executor {

struct ThrownError {
    ServerMessage message;
    bool rethrown = false; // THROW; inside CATCH keeps the error's own line and procedure
};

// The error of a RAISERROR statement: it ends only its statement, inside a
// trigger and under SET XACT_ABORT ON as well.
struct RaisedError {
    Error error;
};

} // namespace tsql::executor
