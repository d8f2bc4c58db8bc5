// The server errors the engine raises: one row per SQL Server message number
// with its level, usual state, text (placeholders as sys.messages writes them)
// and what an error of that number ends besides its statement.
#pragma once

#include <string_view>

namespace tsql::errors {

// What an error ends, as flags of its row; none ends only the statement.
namespace ends {
// Found when its batch or module compiles: it ends that module (or batch),
// and the TRY blocks of the same batch or module do not catch it.
constexpr unsigned Compile = 1u << 0;
// Ends the whole batch from any depth of calls.
constexpr unsigned Batch = 1u << 1;
// Ends the batch and rolls back the open transaction (inside TRY the
// transaction is left uncommittable).
constexpr unsigned Transaction = 1u << 2;
// The transaction is rolled back at once, before any CATCH block runs.
constexpr unsigned RollbackAtOnce = 1u << 3;
// Raised before a data change starts: no "The statement has been terminated."
constexpr unsigned BeforeChange = 1u << 4;
} // namespace ends

struct MessageRow {
    int number;
    int severity;
    int state;
    unsigned ends;          // ends:: flags
    std::string_view text;  // %ls, %.*ls, %d, %S_MSG ... each take one argument
};

// The row of number, or nullptr for a number the table does not hold
// (RAISERROR's and THROW's own numbers).
const MessageRow *messageRow(int number);

// The ends:: flags of number; 0 for a number the table does not hold.
unsigned endsOf(int number);

} // namespace tsql::errors
