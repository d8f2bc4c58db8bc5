#include "tsql/runtime/query_errors.h"

#include "tsql/runtime/errors.h"

namespace tsql::errors {

Error withNeedsSemicolon(const QString &keyword, int serverVersion)
{
    // Change tracking came with version 10.
    const QString clauses = serverVersion >= 10
                                ? QStringLiteral("a common table expression, an xmlnamespaces clause or a change tracking "
                                                 "context clause")
                                : QStringLiteral("a common table expression or an xmlnamespaces clause");
    return make(319, 15,
                QStringLiteral("Incorrect syntax near the keyword '%1'. If this statement is %2, the previous statement "
                               "must be terminated with a semicolon.")
                    .arg(keyword, clauses));
}

Error maxRecursionExhausted(int maximum)
{
    return make(530, 16,
                QStringLiteral("The statement terminated. The maximum recursion %1 has been exhausted before statement "
                               "completion.")
                    .arg(maximum));
}

Error maxRecursionTooLarge(int value)
{
    return make(310, 15,
                QStringLiteral("The value %1 specified for the MAXRECURSION option exceeds the allowed maximum of 32767.")
                    .arg(value));
}

Error recursionWithoutUnionAll(const QString &cte)
{
    return make(252, 16,
                QStringLiteral("Recursive common table expression '%1' does not contain a top-level UNION ALL operator.")
                    .arg(cte));
}

Error noAnchorMember(const QString &cte)
{
    return make(246, 16, QStringLiteral("No anchor member was specified for recursive query \"%1\".").arg(cte));
}

Error recursiveTypeMismatch(const QString &column, const QString &cte)
{
    return make(240, 16,
                QStringLiteral("Types don't match between the anchor and the recursive part in column \"%1\" of "
                               "recursive query \"%2\".")
                    .arg(column, cte));
}

Error cteColumnUnnamed(int ordinal, const QString &cte)
{
    return make(8155, 16, QStringLiteral("No column name was specified for column %1 of '%2'.").arg(ordinal).arg(cte));
}

Error cteMoreColumns(const QString &cte)
{
    return make(8158, 16, QStringLiteral("'%1' has more columns than were specified in the column list.").arg(cte));
}

Error cteFewerColumns(const QString &cte)
{
    return make(8159, 16, QStringLiteral("'%1' has fewer columns than were specified in the column list.").arg(cte));
}

Error topWithOffset()
{
    return make(10741, 15, QStringLiteral("A TOP cannot be used in the same query or sub-query as an OFFSET."), 2);
}

Error negativeOffset()
{
    return make(10742, 15, QStringLiteral("The offset specified in an OFFSET clause may not be negative."));
}

Error offsetNotInteger()
{
    return make(10743, 15, QStringLiteral("The number of rows provided for an OFFSET clause must be an integer."));
}

Error fetchNotPositive()
{
    return make(10744, 15, QStringLiteral("The number of rows provided for a FETCH clause must be greater then zero."));
}

Error windowNeedsOver(const QString &function)
{
    return make(10753, 15, QStringLiteral("The function '%1' must have an OVER clause.").arg(function));
}

Error windowNeedsOrder(const QString &function)
{
    return make(4112, 15, QStringLiteral("The function '%1' must have an OVER clause with ORDER BY.").arg(function));
}

Error windowNotAllowed()
{
    return make(4108, 15, QStringLiteral("Windowed functions can only appear in the SELECT or ORDER BY clauses."));
}

Error notWindowFunction(const QString &function)
{
    return make(4113, 15,
                QStringLiteral("The function '%1' is not a valid windowing function, and cannot be used with the OVER "
                               "clause.")
                    .arg(function));
}

Error distinctWithOver()
{
    return make(10759, 15, QStringLiteral("Use of DISTINCT is not allowed with the OVER clause."));
}

Error splitSeparatorType()
{
    return make(214, 16, QStringLiteral("Procedure expects parameter 'separator' of type 'nchar(1)/nvarchar(1)'."));
}

} // namespace tsql::errors
