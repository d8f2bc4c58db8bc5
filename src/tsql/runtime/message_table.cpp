// The message table: its rows (message_rows.inc) and the lookup by number.
#include "tsql/runtime/message_table.h"

#include <algorithm>
#include <iterator>

namespace tsql::errors {

namespace {

using namespace ends;

constexpr MessageRow rows[] = {
#include "tsql/runtime/message_rows.inc"
};

constexpr bool inNumberOrder()
{
    for (std::size_t i = 1; i < std::size(rows); ++i)
        if (rows[i - 1].number >= rows[i].number)
            return false;
    return true;
}
static_assert(inNumberOrder(), "one row per number, in number order");

} // namespace

const MessageRow *messageRow(int number)
{
    const auto found = std::lower_bound(std::begin(rows), std::end(rows), number,
                                        [](const MessageRow &row, int n) { return row.number < n; });
    return found != std::end(rows) && found->number == number ? found : nullptr;
}

unsigned endsOf(int number)
{
    const MessageRow *row = messageRow(number);
    return row ? row->ends : 0;
}

} // namespace tsql::errors
