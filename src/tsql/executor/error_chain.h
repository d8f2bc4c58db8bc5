// Two messages SQL Server sends for one failure (5074 then 4922, 8111 then
// 1750): thrown as one, reported in order.
#pragma once

#include "tsql/engine/server_message.h"

#include <vector>

namespace tsql::executor {

struct ErrorChain {
    std::vector<Error> errors;
};

} // namespace tsql::executor
