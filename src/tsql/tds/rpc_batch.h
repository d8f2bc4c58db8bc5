// An RPC call as a T-SQL batch: each parameter in a variable, the procedure
// run with EXEC, and the return status and OUTPUT values selected at the end.
#pragma once

#include "tsql/engine/session.h"
#include "tsql/tds/rpc_request.h"

#include <optional>

namespace tsql::tds {

struct RpcBatch {
    QString text;
    Parameters parameters;
};

// Throws ProtocolError for a procedure or parameter name that is not a name.
RpcBatch rpcBatch(const RpcCall &call);

struct RpcResults {
    qint32 returnStatus = 0;
    std::vector<QVariant> outputs; // in the order of the call's OUTPUT parameters
};

// Takes the final row the batch selected out of output; nullopt when the
// batch ended before it (an error that ended the batch).
std::optional<RpcResults> takeRpcResults(BatchOutput &output);

} // namespace tsql::tds
