// A batch's output as tokens: each result set with its rows, each count and
// message, each statement closed by a DONE (or DONEINPROC inside an RPC).
// The last statement's end is held back: as SQL Server does, it becomes the
// batch's final DONE when nothing follows it.
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/tds/tokens.h"

#include <optional>

namespace tsql::tds {

struct StatementEnd {
    quint16 status = DoneFinal; // without DONE_MORE
    quint16 command = 0;
    quint64 count = 0;
};

struct BatchReply {
    DoneToken token = DoneToken::Done;
    bool hadError = false;             // an error message that no DONE has reported yet
    std::optional<StatementEnd> held;  // the last statement's end, when nothing came after it
};

// Writes every item of output; statement ends use token.
BatchReply writeBatchOutput(TokenWriter &tokens, const BatchOutput &output, DoneToken token);

// Writes the end held back with DONE_MORE: more tokens of the reply follow.
void writeHeldEnd(TokenWriter &tokens, const BatchReply &reply);

// Ends a batch: the held end as the final DONE, or a bare final DONE
// (flagged when an error is still unreported) when none was held.
void writeFinalDone(TokenWriter &tokens, const BatchReply &reply);

} // namespace tsql::tds
