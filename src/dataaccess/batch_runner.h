// Runs one batch and returns everything the server sent back: result sets,
// row counts and messages, in order (as the embedded engine reports them).
#pragma once

#include "tsql/engine/batch_output.h"

namespace dataaccess {

class Connection;

// Never throws for a server error: errors are messages of the output. Over
// ODBC the output holds the result sets and counts the driver shows, and
// its error text as one message; PRINT output is not available there.
tsql::BatchOutput runBatch(Connection &connection, const QString &batch);

} // namespace dataaccess
