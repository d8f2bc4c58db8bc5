// Runs one batch and returns everything the server sent back: result sets,
// row counts and messages, in order (as the embedded engine reports them).
#pragma once

#include "tsql/engine/batch_output.h"

namespace dataaccess {

class Connection;

// Never throws for a server error: errors are messages of the output. Over
// ODBC the output holds the result sets and counts the driver shows, and
// its error text as one message; PRINT output is not available there.
// timeoutSeconds > 0 on the embedded engine cancels the batch when it runs
// longer; its output then ends with "Query timeout expired" (Msg 0, Level 11).
// Over ODBC the connection's query timeout applies instead.
tsql::BatchOutput runBatch(Connection &connection, const QString &batch, int timeoutSeconds = 0);

} // namespace dataaccess
