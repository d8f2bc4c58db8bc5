// Expression nodes: literals, names, variables, operators, predicates,
// CASE, function calls, CAST/CONVERT, dateparts and subqueries.
#pragma once

#include "tsql/ast/names.h"
#include "tsql/ast/node.h"

#include <optional>
#include <vector>

namespace tsql::ast {

struct Query;
using QueryPtr = std::shared_ptr<Query>;

enum class ExprKind {
    Literal,
    Column,          // a, t.a, db.dbo.t.a
    Star,            // * or t.* (select list, COUNT(*))
    Variable,        // @v
    GlobalVariable,  // @@ROWCOUNT
    Parameter,       // :name (bound by the client)
    Unary,
    Binary,
    Like,
    In,
    Between,
    IsNull,
    Exists,
    Case,
    Function,
    Cast,
    Convert,
    DatePart,        // first argument of DATEADD/DATEDIFF/DATEPART/DATENAME
    Subquery,        // scalar subquery
    Default,         // DEFAULT in VALUES or SET c = DEFAULT
    Collate,         // expr COLLATE name
};

class Expr : public Node<ExprKind> {
public:
    using Node::Node;
};
using ExprPtr = std::shared_ptr<Expr>;
using ExprList = std::vector<ExprPtr>;

struct Literal final : Expr {
    static constexpr ExprKind kKind = ExprKind::Literal;
    enum class Type { Integer, Decimal, Float, String, NString, Binary, Null };
    Literal() : Expr(kKind) {}
    Type type = Type::Null;
    // Integer/Decimal/Float: the digits as written (1, 1.50, 1e5, .5);
    // String/NString: the value with '' undone; Binary: hex digits without 0x.
    QString text;
    QString toString() const override;
};

struct ColumnRef final : Expr {
    static constexpr ExprKind kKind = ExprKind::Column;
    ColumnRef() : Expr(kKind) {}
    // Name parts in order, brackets removed; the last is the column. Omitted
    // parts (db..t.c) are empty strings.
    QStringList parts;
    QString column() const { return parts.isEmpty() ? QString() : parts.last(); }
    QString toString() const override;
};

struct Star final : Expr {
    static constexpr ExprKind kKind = ExprKind::Star;
    Star() : Expr(kKind) {}
    QStringList qualifier; // t in t.*, empty for *
    QString toString() const override;
};

struct Variable final : Expr {
    static constexpr ExprKind kKind = ExprKind::Variable;
    Variable() : Expr(kKind) {}
    QString name; // with the leading @
    QString toString() const override;
};

struct GlobalVariable final : Expr {
    static constexpr ExprKind kKind = ExprKind::GlobalVariable;
    GlobalVariable() : Expr(kKind) {}
    QString name; // with the leading @@, as written
    QString toString() const override;
};

struct Parameter final : Expr {
    static constexpr ExprKind kKind = ExprKind::Parameter;
    Parameter() : Expr(kKind) {}
    QString name; // without the colon
    QString toString() const override;
};

enum class UnaryOp { Minus, Plus, BitNot, Not };

struct Unary final : Expr {
    static constexpr ExprKind kKind = ExprKind::Unary;
    Unary() : Expr(kKind) {}
    UnaryOp op = UnaryOp::Minus;
    ExprPtr operand;
    QString toString() const override;
};

enum class BinaryOp {
    Add, Subtract, Multiply, Divide, Modulo,
    BitAnd, BitOr, BitXor,
    Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, NotLess, NotGreater,
    And, Or,
};

struct Binary final : Expr {
    static constexpr ExprKind kKind = ExprKind::Binary;
    Binary() : Expr(kKind) {}
    BinaryOp op = BinaryOp::Add;
    ExprPtr left;
    ExprPtr right;
    QString toString() const override;
};

struct Like final : Expr {
    static constexpr ExprKind kKind = ExprKind::Like;
    Like() : Expr(kKind) {}
    bool negated = false;
    ExprPtr value;
    ExprPtr pattern;
    ExprPtr escape; // null when absent
    QString toString() const override;
};

struct In final : Expr {
    static constexpr ExprKind kKind = ExprKind::In;
    In() : Expr(kKind) {}
    bool negated = false;
    ExprPtr value;
    ExprList list;     // IN (a, b, c)
    QueryPtr subquery; // IN (SELECT ...); list is empty then
    QString toString() const override;
};

struct Between final : Expr {
    static constexpr ExprKind kKind = ExprKind::Between;
    Between() : Expr(kKind) {}
    bool negated = false;
    ExprPtr value;
    ExprPtr low;
    ExprPtr high;
    QString toString() const override;
};

struct IsNull final : Expr {
    static constexpr ExprKind kKind = ExprKind::IsNull;
    IsNull() : Expr(kKind) {}
    bool negated = false; // IS NOT NULL
    ExprPtr value;
    QString toString() const override;
};

struct Exists final : Expr {
    static constexpr ExprKind kKind = ExprKind::Exists;
    Exists() : Expr(kKind) {}
    QueryPtr subquery; // NOT EXISTS is Unary Not over this
    QString toString() const override;
};

struct Case final : Expr {
    static constexpr ExprKind kKind = ExprKind::Case;
    Case() : Expr(kKind) {}
    struct When {
        ExprPtr condition; // a value for the simple form, a predicate for the searched one
        ExprPtr result;
    };
    ExprPtr operand; // CASE x WHEN ...; null for the searched form
    std::vector<When> whens;
    ExprPtr elseResult; // null when absent
    QString toString() const override;
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    QString toString() const;
};

// The frame of a window: ROWS or RANGE, BETWEEN start AND end or start alone.
struct WindowFrame {
    enum class Unit { Rows, Range };
    struct Bound {
        enum class Kind { UnboundedPreceding, Preceding, CurrentRow, Following, UnboundedFollowing };
        Kind kind = Kind::CurrentRow;
        ExprPtr offset; // n PRECEDING / n FOLLOWING
        QString toString() const;
    };
    Unit unit = Unit::Rows;
    Bound start;
    std::optional<Bound> end; // absent without BETWEEN
    QString toString() const;
};

// OVER ([PARTITION BY ...] [ORDER BY ...] [frame]) of a window function.
struct WindowSpec {
    ExprList partitionBy;
    std::vector<OrderItem> orderBy;
    std::optional<WindowFrame> frame;
    QString toString() const;
};

struct FunctionCall final : Expr {
    static constexpr ExprKind kKind = ExprKind::Function;
    FunctionCall() : Expr(kKind) {}
    ObjectName name;       // schema set for dbo.FN_X(...), name as written
    bool distinct = false; // COUNT(DISTINCT x)
    ExprList arguments;    // COUNT(*) has one Star argument
    bool noParentheses = false; // CURRENT_TIMESTAMP, USER, SYSTEM_USER ...
    std::shared_ptr<WindowSpec> over; // null without OVER
    QString toString() const override;
};

struct Cast final : Expr {
    static constexpr ExprKind kKind = ExprKind::Cast;
    Cast() : Expr(kKind) {}
    ExprPtr value;
    TypeSpec type;
    bool attempt = false; // TRY_CAST: NULL when the value does not convert
    QString toString() const override;
};

struct Convert final : Expr {
    static constexpr ExprKind kKind = ExprKind::Convert;
    Convert() : Expr(kKind) {}
    TypeSpec type;
    ExprPtr value;
    ExprPtr style; // null when absent
    bool attempt = false; // TRY_CONVERT: NULL when the value does not convert
    QString toString() const override;
};

struct DatePart final : Expr {
    static constexpr ExprKind kKind = ExprKind::DatePart;
    DatePart() : Expr(kKind) {}
    QString name; // as written: day, dd, yy, month ...
    QString toString() const override;
};

struct Subquery final : Expr {
    static constexpr ExprKind kKind = ExprKind::Subquery;
    Subquery() : Expr(kKind) {}
    QueryPtr query;
    QString toString() const override;
};

struct DefaultValue final : Expr {
    static constexpr ExprKind kKind = ExprKind::Default;
    DefaultValue() : Expr(kKind) {}
    QString toString() const override;
};

struct Collate final : Expr {
    static constexpr ExprKind kKind = ExprKind::Collate;
    Collate() : Expr(kKind) {}
    ExprPtr value;
    QString collation; // as written
    QString toString() const override;
};

} // namespace tsql::ast
