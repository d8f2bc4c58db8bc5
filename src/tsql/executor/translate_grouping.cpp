// Grouped query blocks as SQL Server binds them. A block with GROUP BY,
// HAVING or an aggregate in its select list is grouped (without GROUP BY its
// rows are one group, also when there are none); then a column of the
// block's own sources may appear only inside an aggregate or as a GROUP BY
// expression: 8121 for HAVING (bound first), else 8120 for the select list,
// else 8127 for ORDER BY, one message per column.
#include "tsql/executor/error_chain.h"
#include "tsql/executor/translator.h"

#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <functional>

namespace tsql::executor {

namespace {

// The operands of expr, not looking into subqueries.
void forEachOperand(const ast::Expr &expr, const std::function<void(const ast::Expr &)> &visit)
{
    const auto each = [&](const ast::ExprPtr &operand) {
        if (operand)
            visit(*operand);
    };
    switch (expr.kind()) {
    case ast::ExprKind::Unary: return each(expr.as<ast::Unary>()->operand);
    case ast::ExprKind::Binary: {
        const auto *binary = expr.as<ast::Binary>();
        each(binary->left);
        return each(binary->right);
    }
    case ast::ExprKind::Like: {
        const auto *like = expr.as<ast::Like>();
        each(like->value);
        each(like->pattern);
        return each(like->escape);
    }
    case ast::ExprKind::In: {
        const auto *in = expr.as<ast::In>();
        each(in->value);
        std::for_each(in->list.begin(), in->list.end(), each);
        return;
    }
    case ast::ExprKind::Between: {
        const auto *between = expr.as<ast::Between>();
        each(between->value);
        each(between->low);
        return each(between->high);
    }
    case ast::ExprKind::IsNull: return each(expr.as<ast::IsNull>()->value);
    case ast::ExprKind::Case: {
        const auto *cases = expr.as<ast::Case>();
        each(cases->operand);
        for (const auto &when : cases->whens) {
            each(when.condition);
            each(when.result);
        }
        return each(cases->elseResult);
    }
    case ast::ExprKind::Function: {
        const auto &arguments = expr.as<ast::FunctionCall>()->arguments;
        std::for_each(arguments.begin(), arguments.end(), each);
        return;
    }
    case ast::ExprKind::Cast: return each(expr.as<ast::Cast>()->value);
    case ast::ExprKind::Convert: {
        const auto *convert = expr.as<ast::Convert>();
        each(convert->value);
        return each(convert->style);
    }
    case ast::ExprKind::Collate: return each(expr.as<ast::Collate>()->value);
    default:
        return;
    }
}

// An aggregate of the block (not a window function, which is computed per row).
bool aggregateCall(const ast::Expr &expr)
{
    const auto *call = expr.as<ast::FunctionCall>();
    return call && !call->over
           && (isAggregateCall(*call) || call->name.name.compare(QLatin1String("STRING_AGG"), Qt::CaseInsensitive) == 0);
}

bool holdsAggregate(const ast::Expr &expr)
{
    if (aggregateCall(expr))
        return true;
    bool found = false;
    forEachOperand(expr, [&](const ast::Expr &operand) { found = found || holdsAggregate(operand); });
    return found;
}

// A column as SQL Server names it in these messages: after the table as
// written in FROM (not its alias), or a derived table's alias.
QString columnLabel(const Source &source, const QString &column)
{
    return (source.written.isEmpty() ? source.name : source.written) + QLatin1Char('.') + column;
}

// The label of value when it is a column of the block's own sources; empty otherwise.
QString ownColumn(const Scope &scope, const Fragment &value)
{
    for (const auto &source : scope.sources)
        if (value.sql.startsWith(storage::quoteName(source.sqlAlias) + QLatin1Char('.')))
            return columnLabel(source, value.name);
    return {};
}

} // namespace

bool selectListAggregates(const ast::QueryBlock &block)
{
    return std::any_of(block.items.begin(), block.items.end(),
                       [](const ast::SelectItem &item) { return item.expr && holdsAggregate(*item.expr); });
}

bool isGrouped(const ast::QueryBlock &block)
{
    return !block.groupBy.empty() || block.having || selectListAggregates(block);
}

void Translator::ungroupedColumns(const ast::Expr &expr, const Scope &scope, const QStringList &groups,
                                  QStringList &found)
{
    using K = ast::ExprKind;
    if (aggregateCall(expr) || expr.kind() == K::Subquery || expr.kind() == K::Exists || expr.kind() == K::DatePart)
        return;
    if (!groups.isEmpty() && groups.contains(expression(expr, &scope).sql))
        return;
    if (const auto *ref = expr.as<ast::ColumnRef>()) {
        if (const QString name = ownColumn(scope, column(*ref, &scope)); !name.isEmpty())
            found << name;
        return;
    }
    forEachOperand(expr, [&](const ast::Expr &operand) { ungroupedColumns(operand, scope, groups, found); });
}

void Translator::checkGrouping(const ast::QueryBlock &block, const Scope &scope,
                               const std::vector<ast::OrderItem> *orderBy, const std::vector<OutputColumn> &columns)
{
    QStringList groups;
    for (const auto &group : block.groupBy)
        groups << expression(*group, &scope).sql;
    const auto fail = [](const QStringList &names, Error (*message)(const QString &)) {
        if (names.isEmpty())
            return;
        ErrorChain chain;
        for (const auto &name : names)
            chain.errors.push_back(message(name));
        throw chain;
    };
    QStringList found;
    if (block.having)
        ungroupedColumns(*block.having, scope, groups, found);
    fail(found, errors::notInGroupByHaving);
    for (const auto &item : block.items) {
        if (item.kind != ast::SelectItem::Kind::Star) {
            ungroupedColumns(*item.expr, scope, groups, found);
            continue;
        }
        const auto *star = item.expr->as<ast::Star>();
        for (const auto &source : scope.sources) {
            if (star && !star->qualifier.isEmpty() && !storage::sameName(source.name, star->qualifier.last()))
                continue;
            for (const auto &column : source.columns)
                found << columnLabel(source, column.name);
        }
    }
    fail(found, errors::notInGroupBy);
    if (orderBy)
        for (const auto &item : *orderBy)
            if (!orderOrdinal(item, columns))
                ungroupedColumns(*item.expr, scope, groups, found);
    fail(found, errors::notInGroupByOrderBy);
}

} // namespace tsql::executor
