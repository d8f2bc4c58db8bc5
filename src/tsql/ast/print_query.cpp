// SELECT queries printed back to T-SQL.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

QString SelectItem::toString() const
{
    switch (kind) {
    case Kind::Star:
        return expr->toString();
    case Kind::Assign:
        return variable + QLatin1String(" = ") + print::expr(expr, Additive);
    case Kind::Expression:
        break;
    }
    const QString value = print::expr(expr, Additive);
    // An empty alias can only come from a string ('' or N''); [] would be refused.
    if (aliasStyle != AliasStyle::None && alias.isEmpty())
        return value + QLatin1String(" AS ''");
    switch (aliasStyle) {
    case AliasStyle::As: return value + QLatin1String(" AS ") + quoteIdentifier(alias);
    case AliasStyle::Bare: return value + QLatin1Char(' ') + quoteIdentifier(alias);
    case AliasStyle::Equals: return quoteIdentifier(alias) + QLatin1String(" = ") + value;
    case AliasStyle::None: break;
    }
    return value;
}

QString TableSource::toString() const
{
    QString text;
    switch (kind) {
    case Kind::Join: {
        static const char *const words[] = {" INNER JOIN ", " LEFT JOIN ", " RIGHT JOIN ", " FULL JOIN ", " CROSS JOIN ",
                                            " CROSS APPLY ", " OUTER APPLY "};
        QString rightText = right->toString();
        if (right->kind == Kind::Join)
            rightText = QLatin1Char('(') + rightText + QLatin1Char(')');
        text = left->toString() + QLatin1String(words[static_cast<int>(joinType)]) + rightText;
        if (on)
            text += QLatin1String(" ON ") + on->toString();
        return text;
    }
    case Kind::Derived:
        text = QLatin1Char('(') + query->toString() + QLatin1Char(')');
        break;
    case Kind::Function:
        text = name.toString() + QLatin1Char('(') + exprList(arguments) + QLatin1Char(')');
        break;
    case Kind::Named:
        text = name.toString();
        break;
    }
    if (!alias.isEmpty())
        text += QLatin1String(" AS ") + quoteIdentifier(alias);
    if (!columnAliases.isEmpty())
        text += QLatin1String(" (") + names(columnAliases) + QLatin1Char(')');
    if (!hints.isEmpty())
        text += QLatin1String(" WITH (") + hints.join(QLatin1String(", ")) + QLatin1Char(')');
    return text;
}

QString CommonTableExpression::toString() const
{
    QString text = quoteIdentifier(name);
    if (!columns.isEmpty()) {
        QStringList names;
        for (const QString &column : columns)
            names << quoteIdentifier(column);
        text += QLatin1String(" (") + names.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return text + QLatin1String(" AS (") + query->toString() + QLatin1Char(')');
}

QString OrderItem::toString() const
{
    return print::expr(expr, Additive) + (descending ? QLatin1String(" DESC") : QString());
}

QString QueryBlock::toString() const
{
    QString text = QStringLiteral("SELECT ");
    if (distinct)
        text += QLatin1String("DISTINCT ");
    if (top) {
        text += QLatin1String("TOP (") + top->toString() + QLatin1Char(')');
        if (topPercent)
            text += QLatin1String(" PERCENT");
        if (topWithTies)
            text += QLatin1String(" WITH TIES");
        text += QLatin1Char(' ');
    }
    QStringList list;
    for (const SelectItem &item : items)
        list << item.toString();
    text += list.join(QLatin1String(", "));
    if (into)
        text += QLatin1String(" INTO ") + into->toString();
    if (!from.empty()) {
        QStringList sources;
        for (const TableSourcePtr &source : from)
            sources << source->toString();
        text += QLatin1String(" FROM ") + sources.join(QLatin1String(", "));
    }
    if (where)
        text += QLatin1String(" WHERE ") + where->toString();
    if (!groupBy.empty())
        text += QLatin1String(" GROUP BY ") + exprList(groupBy, Additive);
    if (having)
        text += QLatin1String(" HAVING ") + having->toString();
    return text;
}

QString print::withList(const Query &query)
{
    if (query.with.empty())
        return {};
    QStringList list;
    for (const CommonTableExpression &cte : query.with)
        list << cte.toString();
    return QLatin1String("WITH ") + list.join(QLatin1String(", ")) + QLatin1Char(' ');
}

QString Query::toString() const
{
    return withList(*this) + queryBody(*this);
}

QString print::queryBody(const Query &query)
{
    static const char *const words[] = {" UNION ", " UNION ALL ", " EXCEPT ", " INTERSECT "};
    QString text;
    for (size_t i = 0; i < query.terms.size(); ++i) {
        if (i > 0)
            text += QLatin1String(words[static_cast<int>(query.terms[i].op)]);
        text += query.terms[i].block.toString();
    }
    if (!query.orderBy.empty()) {
        QStringList items;
        for (const OrderItem &item : query.orderBy)
            items << item.toString();
        text += QLatin1String(" ORDER BY ") + items.join(QLatin1String(", "));
    }
    if (query.offset)
        text += QLatin1String(" OFFSET ") + print::expr(query.offset, Additive) + QLatin1String(" ROWS");
    if (query.fetch)
        text += QLatin1String(" FETCH NEXT ") + print::expr(query.fetch, Additive) + QLatin1String(" ROWS ONLY");
    if (query.maxRecursion)
        text += QStringLiteral(" OPTION (MAXRECURSION %1)").arg(*query.maxRecursion);
    return text;
}

} // namespace tsql::ast
