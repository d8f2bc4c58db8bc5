// Errors of common table expressions, OFFSET/FETCH, window functions and OUTPUT,
// worded as SQL Server words them (rows of message_rows.inc).
#pragma once

#include "tsql/runtime/errors.h"

namespace tsql::errors {

// The clause list of the text grew with version 10.
Error withNeedsSemicolon(const QString &keyword, int serverVersion); // 319
inline Error maxRecursionExhausted(int maximum) { return numbered(530, {QString::number(maximum)}); }
inline Error maxRecursionTooLarge(int value)
{
    return numbered(310, {QString::number(value), QStringLiteral("32767")});
}
inline Error recursionWithoutUnionAll(const QString &cte) { return numbered(252, {cte}); }
inline Error noAnchorMember(const QString &cte) { return numbered(246, {cte}); }
inline Error recursiveTypeMismatch(const QString &column, const QString &cte) { return numbered(240, {column, cte}); }
inline Error cteColumnUnnamed(int ordinal, const QString &cte)
{
    return numbered(8155, {QString::number(ordinal), cte});
}
inline Error cteMoreColumns(const QString &cte) { return numbered(8158, {cte}); }
inline Error cteFewerColumns(const QString &cte) { return numbered(8159, {cte}); }
inline Error topWithOffset() { return numbered(10741); }
inline Error negativeOffset() { return numbered(10742); }
inline Error offsetNotInteger() { return numbered(10743); }
inline Error fetchNotPositive() { return numbered(10744); }
inline Error windowNeedsOver(const QString &function) { return numbered(10753, {function}); }
inline Error windowNeedsOrder(const QString &function) { return numbered(4112, {function}); }
inline Error windowNotAllowed() { return numbered(4108); }
inline Error notWindowFunction(const QString &function) { return numbered(4113, {function}); }
inline Error distinctWithOver() { return numbered(10759); }
inline Error outputWithTriggers(const QString &table) { return numbered(334, {table}); }

} // namespace tsql::errors
