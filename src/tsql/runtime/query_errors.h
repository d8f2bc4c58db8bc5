// Errors of common table expressions, OFFSET/FETCH and window functions,
// worded as SQL Server words them.
#pragma once

#include "tsql/engine/server_message.h"

#include <QString>

namespace tsql::errors {

Error withNeedsSemicolon(const QString &keyword, int serverVersion); // 319
Error maxRecursionExhausted(int maximum);                     // 530
Error maxRecursionTooLarge(int value);                        // 310
Error recursionWithoutUnionAll(const QString &cte);           // 252
Error noAnchorMember(const QString &cte);                     // 246
Error recursiveTypeMismatch(const QString &column, const QString &cte); // 240
Error cteColumnUnnamed(int ordinal, const QString &cte);      // 8155
Error cteMoreColumns(const QString &cte);                     // 8158
Error cteFewerColumns(const QString &cte);                    // 8159
Error topWithOffset();                                        // 10741
Error negativeOffset();                                       // 10742
Error offsetNotInteger();                                     // 10743
Error fetchNotPositive();                                     // 10744
Error windowNeedsOver(const QString &function);               // 10753
Error windowNeedsOrder(const QString &function);              // 4112
Error windowNotAllowed();                                     // 4108
Error notWindowFunction(const QString &function);             // 4113
Error distinctWithOver();                                     // 10759
Error splitSeparatorType();                                   // 214 (STRING_SPLIT)

} // namespace tsql::errors
