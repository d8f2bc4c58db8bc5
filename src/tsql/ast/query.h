// SELECT queries: query specifications joined by UNION, select lists,
// FROM sources with joins, derived tables and table hints.
#pragma once

#include "tsql/ast/expression.h"

namespace tsql::ast {

// One entry of a select list.
struct SelectItem {
    enum class Kind {
        Expression, // expr [[AS] alias] or alias = expr
        Star,       // * or t.* (expr is a Star)
        Assign,     // @v = expr
    };
    enum class AliasStyle { None, As, Bare, Equals };
    Kind kind = Kind::Expression;
    ExprPtr expr;
    QString alias;    // empty when none
    AliasStyle aliasStyle = AliasStyle::None;
    QString variable; // Assign: target with the leading @
    QString toString() const;
};

struct TableSource;
using TableSourcePtr = std::shared_ptr<TableSource>;

enum class JoinType { Inner, Left, Right, Full, Cross, CrossApply, OuterApply };

// An entry of FROM: a named table, a derived table, a table-valued
// function call, or a join of two sources.
struct TableSource {
    enum class Kind { Named, Derived, Function, Join };
    Kind kind = Kind::Named;
    int line = 1;

    // Named / Function / Derived
    ObjectName name;        // Named, Function
    ExprList arguments;     // Function
    QueryPtr query;         // Derived
    QString alias;          // empty when none
    QStringList columnAliases; // Derived: AS d (a, b)
    QStringList hints;      // WITH (NOLOCK, UPDLOCK) or (NOLOCK), upper case

    // Join
    JoinType joinType = JoinType::Inner;
    TableSourcePtr left;
    TableSourcePtr right;
    ExprPtr on;             // null for CROSS JOIN and APPLY

    QString toString() const;
};

// One SELECT ... [INTO] [FROM] [WHERE] [GROUP BY] [HAVING] block.
struct QueryBlock {
    int line = 1;
    bool distinct = false;
    ExprPtr top;            // null when absent
    bool topPercent = false;
    bool topWithTies = false;
    std::vector<SelectItem> items;
    std::optional<ObjectName> into;
    std::vector<TableSourcePtr> from; // comma-separated sources
    ExprPtr where;
    ExprList groupBy;
    ExprPtr having;
    QString toString() const;
};

enum class SetOperator { Union, UnionAll, Except, Intersect };

// One WITH name [(columns)] AS (query) before a statement.
struct CommonTableExpression {
    QString name;
    QStringList columns; // empty when the query names them
    QueryPtr query;
    QString toString() const;
};

// A full query: specs combined left to right by set operators, then ORDER BY.
struct Query {
    int line = 1;
    struct Term {
        SetOperator op = SetOperator::Union; // ignored for the first term
        QueryBlock block;
    };
    std::vector<CommonTableExpression> with; // the statement's WITH list (outermost query only)
    std::vector<Term> terms; // at least one
    std::vector<OrderItem> orderBy;
    ExprPtr offset;          // OFFSET n ROWS; null when absent
    ExprPtr fetch;           // FETCH NEXT n ROWS ONLY; null when absent
    std::optional<int> maxRecursion; // the statement's OPTION (MAXRECURSION n)

    const QueryBlock &first() const { return terms.front().block; }
    QString toString() const;
};

} // namespace tsql::ast
