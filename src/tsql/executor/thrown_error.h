// The error of a THROW statement: reported as any error, but it ends the
// batch when no CATCH block takes it.
#pragma once

#include "tsql/engine/server_message.h"

namespace tsql::executor {

struct ThrownError {
    ServerMessage message;
    bool rethrown = false; // THROW; inside CATCH keeps the error's own line and procedure
};

} // namespace tsql::executor
