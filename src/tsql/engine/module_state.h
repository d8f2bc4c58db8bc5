// What a session keeps while batches and modules run: the running variable
// frame (read by SQLite functions), the module call depth, the errors that
// CATCH blocks are handling and a cancel request from another thread.
#pragma once

#include "tsql/engine/server_message.h"

#include <atomic>
#include <vector>

namespace tsql::executor {
class VariableFrame;
}

namespace tsql {

struct ModuleState {
    executor::VariableFrame *frame = nullptr; // frame of the innermost running batch or call
    int nestLevel = 0;                        // @@NESTLEVEL: procedure, function and trigger calls
    std::vector<ServerMessage> handledErrors; // ERROR_MESSAGE() ... answer the last one
    std::atomic<bool> cancelRequested{false}; // set by Session::cancel(), cleared by the next batch
};

} // namespace tsql
