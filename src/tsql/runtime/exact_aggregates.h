// Exact SUM and AVG aggregates the translator emits:
//   SUM/AVG of decimal and money   t_dsum(x, scale, kind), t_davg(x, scale, kind)
//                                  (kind 0 numeric, 1 money, 2 smallmoney),
//                                  t_dsum(DISTINCT x), t_davg(DISTINCT x)
//   SUM/AVG of integers            t_isum(x), t_iavg(x) (int result),
//                                  t_bigsum(x), t_bigavg(x) (bigint result)
#pragma once

#include <sqlite3.h>

namespace tsql::runtime {

void registerExactAggregates(sqlite3 *db);

} // namespace tsql::runtime
