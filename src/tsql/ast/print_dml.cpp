// SELECT, INSERT, UPDATE, DELETE and TRUNCATE statements printed back to T-SQL.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

namespace {

QString topClause(const ExprPtr &value, bool percent)
{
    if (!value)
        return {};
    return QLatin1String(" TOP (") + value->toString() + QLatin1Char(')') + (percent ? QLatin1String(" PERCENT") : QString());
}

QString hintList(const QStringList &hints)
{
    return hints.isEmpty() ? QString() : QLatin1String(" WITH (") + hints.join(QLatin1String(", ")) + QLatin1Char(')');
}

QString fromList(const std::vector<TableSourcePtr> &from)
{
    if (from.empty())
        return {};
    QStringList sources;
    for (const TableSourcePtr &source : from)
        sources << source->toString();
    return QLatin1String(" FROM ") + sources.join(QLatin1String(", "));
}

QString whereClause(const ExprPtr &where, const QString &currentOf)
{
    if (!currentOf.isEmpty())
        return QLatin1String(" WHERE CURRENT OF ") + quoteIdentifier(currentOf);
    return where ? QLatin1String(" WHERE ") + where->toString() : QString();
}

QString outputText(const OutputClausePtr &output)
{
    return output ? QLatin1Char(' ') + output->toString() : QString();
}

} // namespace

QString OutputClause::toString() const
{
    QStringList list;
    for (const SelectItem &item : items)
        list << item.toString();
    QString text = QLatin1String("OUTPUT ") + list.join(QLatin1String(", "));
    if (into)
        text += QLatin1String(" INTO ") + into->toString();
    if (!intoColumns.isEmpty())
        text += QLatin1String(" (") + names(intoColumns) + QLatin1Char(')');
    return text;
}

QString Batch::toString() const
{
    return print::statements(statements);
}

QString SelectStatement::toString() const
{
    return query->toString();
}

QString InsertStatement::toString() const
{
    QString text = (source == Source::Query ? withList(*query) : QString()) + QStringLiteral("INSERT ");
    if (into)
        text += QLatin1String("INTO ");
    text += target.toString() + hintList(hints);
    if (!columns.isEmpty())
        text += QLatin1String(" (") + names(columns) + QLatin1Char(')');
    text += outputText(output);
    switch (source) {
    case Source::Values: {
        QStringList list;
        for (const ExprList &row : rows)
            list << QLatin1Char('(') + exprList(row, Additive) + QLatin1Char(')');
        return text + QLatin1String(" VALUES ") + list.join(QLatin1String(", "));
    }
    case Source::Query:
        return text + QLatin1Char(' ') + queryBody(*query);
    case Source::DefaultValues:
        return text + QLatin1String(" DEFAULT VALUES");
    case Source::Execute:
        return text + QLatin1Char(' ') + execute->toString();
    }
    return text;
}

QString SetClause::toString() const
{
    QString text;
    if (!variable.isEmpty())
        text += variable + QLatin1String(" = ");
    if (!column.isEmpty())
        text += multipart(column) + QLatin1String(" = ");
    return text + expr(value, Additive);
}

QString UpdateStatement::toString() const
{
    QStringList list;
    for (const SetClause &set : sets)
        list << set.toString();
    return QLatin1String("UPDATE") + topClause(top, topPercent) + QLatin1Char(' ') + target.toString()
        + hintList(hints) + QLatin1String(" SET ") + list.join(QLatin1String(", ")) + outputText(output) + fromList(from)
        + whereClause(where, currentOf);
}

QString DeleteStatement::toString() const
{
    return QLatin1String("DELETE") + topClause(top, topPercent) + (fromKeyword ? QLatin1String(" FROM ") : QLatin1String(" "))
        + target.toString() + hintList(hints) + outputText(output) + fromList(from) + whereClause(where, currentOf);
}

QString TruncateTableStatement::toString() const
{
    return QLatin1String("TRUNCATE TABLE ") + table.toString();
}

} // namespace tsql::ast
