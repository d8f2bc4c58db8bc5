// Expressions printed back to T-SQL.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

QString Literal::toString() const
{
    switch (type) {
    case Type::Null: return QStringLiteral("NULL");
    case Type::String: return string(text);
    case Type::NString: return QLatin1Char('N') + string(text);
    case Type::Binary: return QLatin1String("0x") + text;
    default: return text;
    }
}

QString ColumnRef::toString() const { return multipart(parts); }

QString Star::toString() const
{
    return qualifier.isEmpty() ? QStringLiteral("*") : multipart(qualifier) + QLatin1String(".*");
}

QString Variable::toString() const { return name; }
QString GlobalVariable::toString() const { return name; }
QString Parameter::toString() const { return QLatin1Char(':') + name; }
QString DefaultValue::toString() const { return QStringLiteral("DEFAULT"); }
QString DatePart::toString() const { return name; }

QString Unary::toString() const
{
    if (op == UnaryOp::Not)
        return QLatin1String("NOT ") + expr(operand, Not);
    const char *sign = op == UnaryOp::Minus ? "-" : op == UnaryOp::Plus ? "+" : "~";
    const QString text = expr(operand, UnaryLevel);
    if (op == UnaryOp::Minus && text.startsWith(QLatin1Char('-')))
        return QLatin1String("- ") + text; // "--" would start a comment
    return QLatin1String(sign) + text;
}

QString Binary::toString() const
{
    static const char *const symbols[] = {
        "+", "-", "*", "/", "%", "&", "|", "^", "=", "<>", "<", ">", "<=", ">=", "!<", "!>", "AND", "OR",
    };
    const int level = precedenceOf(*this);
    // Comparisons take values on both sides; other operators associate to the left.
    const int leftContext = level == Predicate ? Additive : level;
    const int rightContext = level == Predicate ? Additive : level + 1;
    return expr(left, leftContext) + QLatin1Char(' ') + QLatin1String(symbols[static_cast<int>(op)])
        + QLatin1Char(' ') + expr(right, rightContext);
}

QString Like::toString() const
{
    QString text = expr(value, Additive) + (negated ? QLatin1String(" NOT LIKE ") : QLatin1String(" LIKE "))
        + expr(pattern, Additive);
    if (escape)
        text += QLatin1String(" ESCAPE ") + expr(escape, Additive);
    return text;
}

QString In::toString() const
{
    const QString inside = subquery ? subquery->toString() : exprList(list);
    return expr(value, Additive) + (negated ? QLatin1String(" NOT IN (") : QLatin1String(" IN (")) + inside
        + QLatin1Char(')');
}

QString Between::toString() const
{
    return expr(value, Additive) + (negated ? QLatin1String(" NOT BETWEEN ") : QLatin1String(" BETWEEN "))
        + expr(low, Additive) + QLatin1String(" AND ") + expr(high, Additive);
}

QString IsNull::toString() const
{
    return expr(value, Additive) + (negated ? QLatin1String(" IS NOT NULL") : QLatin1String(" IS NULL"));
}

QString Exists::toString() const
{
    return QLatin1String("EXISTS (") + subquery->toString() + QLatin1Char(')');
}

QString Case::toString() const
{
    QString text = QStringLiteral("CASE");
    if (operand)
        text += QLatin1Char(' ') + expr(operand, Additive);
    for (const When &when : whens)
        text += QLatin1String(" WHEN ") + expr(when.condition, operand ? Additive : Or) + QLatin1String(" THEN ")
            + expr(when.result, Additive);
    if (elseResult)
        text += QLatin1String(" ELSE ") + expr(elseResult, Additive);
    return text + QLatin1String(" END");
}

QString FunctionCall::toString() const
{
    // Built-in names print bare even when reserved (LEFT, RIGHT, COALESCE).
    bool bare = name.schema.isEmpty() && name.database.isEmpty() && !name.name.isEmpty()
        && name.name.front().isLetter();
    for (const QChar c : name.name)
        bare = bare && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    QString text = bare ? name.name : name.toString();
    if (noParentheses)
        return text;
    text += QLatin1Char('(');
    if (distinct)
        text += QLatin1String("DISTINCT ");
    text += exprList(arguments) + QLatin1Char(')');
    return over ? text + QLatin1String(" OVER (") + over->toString() + QLatin1Char(')') : text;
}

QString WindowFrame::Bound::toString() const
{
    switch (kind) {
    case Kind::UnboundedPreceding: return QStringLiteral("UNBOUNDED PRECEDING");
    case Kind::Preceding: return offset->toString() + QLatin1String(" PRECEDING");
    case Kind::CurrentRow: return QStringLiteral("CURRENT ROW");
    case Kind::Following: return offset->toString() + QLatin1String(" FOLLOWING");
    case Kind::UnboundedFollowing: return QStringLiteral("UNBOUNDED FOLLOWING");
    }
    return {};
}

QString WindowFrame::toString() const
{
    const QString text = unit == Unit::Rows ? QStringLiteral("ROWS ") : QStringLiteral("RANGE ");
    if (!end)
        return text + start.toString();
    return text + QLatin1String("BETWEEN ") + start.toString() + QLatin1String(" AND ") + end->toString();
}

QString WindowSpec::toString() const
{
    QStringList parts;
    if (!partitionBy.empty())
        parts << QLatin1String("PARTITION BY ") + exprList(partitionBy, Additive);
    if (!orderBy.empty()) {
        QStringList items;
        for (const OrderItem &item : orderBy)
            items << item.toString();
        parts << QLatin1String("ORDER BY ") + items.join(QLatin1String(", "));
    }
    if (frame)
        parts << frame->toString();
    return parts.join(QLatin1Char(' '));
}

QString Cast::toString() const
{
    return QLatin1String(attempt ? "TRY_CAST(" : "CAST(") + expr(value) + QLatin1String(" AS ") + type.toString() + QLatin1Char(')');
}

QString Convert::toString() const
{
    QString text = QLatin1String(attempt ? "TRY_CONVERT(" : "CONVERT(") + type.toString() + QLatin1String(", ") + expr(value);
    if (style)
        text += QLatin1String(", ") + expr(style);
    return text + QLatin1Char(')');
}

QString Subquery::toString() const
{
    return QLatin1Char('(') + query->toString() + QLatin1Char(')');
}

QString Collate::toString() const
{
    return expr(value, Primary) + QLatin1String(" COLLATE ") + quoteIdentifier(collation);
}

} // namespace tsql::ast
