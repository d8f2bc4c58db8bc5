// Shared pieces of the syntax tree printers: precedence, lists, quoting.
#include "tsql/ast/print_util.h"

namespace tsql::ast::print {

int precedenceOf(const Expr &value)
{
    switch (value.kind()) {
    case ExprKind::Binary:
        switch (static_cast<const Binary &>(value).op) {
        case BinaryOp::Or: return Or;
        case BinaryOp::And: return And;
        case BinaryOp::Multiply:
        case BinaryOp::Divide:
        case BinaryOp::Modulo: return Multiplicative;
        case BinaryOp::Add:
        case BinaryOp::Subtract:
        case BinaryOp::BitAnd:
        case BinaryOp::BitOr:
        case BinaryOp::BitXor: return Additive;
        default: return Predicate;
        }
    case ExprKind::Unary:
        return static_cast<const Unary &>(value).op == UnaryOp::Not ? Not : UnaryLevel;
    case ExprKind::Like:
    case ExprKind::In:
    case ExprKind::Between:
    case ExprKind::IsNull:
    case ExprKind::Exists:
        return Predicate;
    default:
        return Primary;
    }
}

QString expr(const ExprPtr &value, int context)
{
    const QString text = value->toString();
    return precedenceOf(*value) < context ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString exprList(const ExprList &values, int context)
{
    QStringList parts;
    for (const ExprPtr &value : values)
        parts << expr(value, context);
    return parts.join(QLatin1String(", "));
}

QString names(const QStringList &identifiers)
{
    QStringList parts;
    for (const QString &identifier : identifiers)
        parts << quoteIdentifier(identifier);
    return parts.join(QLatin1String(", "));
}

QString multipart(const QStringList &parts)
{
    QStringList quoted;
    for (const QString &part : parts)
        quoted << (part.isEmpty() ? QString() : quoteIdentifier(part));
    return quoted.join(QLatin1Char('.'));
}

QString string(const QString &value)
{
    QString doubled = value;
    doubled.replace(QLatin1String("'"), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString options(const std::vector<OptionSetting> &settings)
{
    QStringList parts;
    for (const OptionSetting &setting : settings)
        parts << setting.toString();
    return parts.join(QLatin1String(", "));
}

QString statements(const StatementList &list)
{
    QStringList lines;
    for (const StatementPtr &statement : list) {
        const QString text = statement->toString();
        // A common table expression after another statement needs it ended.
        const bool with = !lines.isEmpty() && text.startsWith(QLatin1String("WITH "));
        lines << (with ? QLatin1Char(';') + text : text);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tsql::ast::print
