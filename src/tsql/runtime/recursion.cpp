// t_cte_level(level, maximum): the level of a row a recursive common table
// expression adds, 530 past the statement's MAXRECURSION (0: no limit).
#include "tsql/runtime/functions.h"

#include "tsql/runtime/query_errors.h"

namespace tsql::runtime {

void fnRecursionLevel(Call &call)
{
    const qint64 level = call.integer(0);
    const qint64 maximum = call.integer(1);
    if (maximum > 0 && level > maximum)
        throw errors::maxRecursionExhausted(int(maximum));
    call.resultInteger(level);
}

} // namespace tsql::runtime
