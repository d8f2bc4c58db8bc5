// A batch's output as tokens: each result set with its rows, each count and
// message, each statement closed by a DONE (or DONEINPROC inside an RPC).
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/tds/tokens.h"

namespace tsql::tds {

struct BatchReply {
    bool hadError = false; // an error message that no DONE has reported yet
};

// Writes every item of output; statement ends use token. Returns whether an
// error is still to be flagged on the final DONE.
BatchReply writeBatchOutput(TokenWriter &tokens, const BatchOutput &output, DoneToken token);

} // namespace tsql::tds
