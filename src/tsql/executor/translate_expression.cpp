// Expressions: literals, column references, operators, predicates, CASE,
// CAST/CONVERT and subqueries translated to SQLite with their T-SQL types.
#include "tsql/executor/context.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/translator.h"

#include "tsql/runtime/decimal.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tsql::executor {

using storage::sameName;
using storage::quoteName;
using storage::quoteString;

namespace {

Fragment literal(const ast::Literal &lit)
{
    using T = ast::Literal::Type;
    switch (lit.type) {
    case T::Integer: {
        bool ok = false;
        const qint64 value = lit.text.toLongLong(&ok);
        if (ok && value <= 2147483647)
            return {lit.text, SqlType::of(TypeId::Int), false, {}};
        if (ok)
            return {lit.text, SqlType::of(TypeId::BigInt), false, {}};
        if (lit.text.size() > decimal::kMaxPrecision)
            throw errors::numberOutOfRange(lit.text);
        return {quoteString(lit.text), SqlType::decimal(int(lit.text.size()), 0, TypeId::Numeric), false, {}};
    }
    case T::Decimal: {
        const int dot = lit.text.indexOf(QLatin1Char('.'));
        const int scale = dot < 0 ? 0 : int(lit.text.size()) - dot - 1;
        const int end = dot < 0 ? int(lit.text.size()) : dot;
        int lead = 0;
        while (lead < end && lit.text[lead] == QLatin1Char('0'))
            ++lead;
        const int precision = end - lead + scale;
        if (precision > decimal::kMaxPrecision)
            throw errors::numberOutOfRange(lit.text);
        QString text = lit.text.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + lit.text : lit.text;
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return {quoteString(text), SqlType::decimal(std::max(1, precision), scale, TypeId::Numeric), false, {}};
    }
    case T::Float:
        if (!std::isfinite(lit.text.toDouble()))
            throw errors::floatOutOfRange(lit.text);
        return {lit.text, SqlType::of(TypeId::Float), false, {}};
    case T::String:
        return {quoteString(lit.text), SqlType::character(TypeId::VarChar, std::max<int>(1, int(lit.text.size()))),
                false, {}};
    case T::NString:
        return {quoteString(lit.text), SqlType::character(TypeId::NVarChar, std::max<int>(1, int(lit.text.size()))),
                false, {}};
    case T::Binary:
        return {QStringLiteral("X'%1'").arg(lit.text.size() % 2 ? QLatin1Char('0') + lit.text : lit.text),
                SqlType::character(TypeId::VarBinary, std::max<int>(1, int(lit.text.size() + 1) / 2)), false, {}};
    case T::Null:
        break;
    }
    return {QStringLiteral("NULL"), SqlType::of(TypeId::Int), true, {}};
}

// The value SQLite reads from a literal's text, for the literals whose text
// is an integer, a quoted string or NULL; nothing for the others.
std::optional<QVariant> literalValue(const ast::Literal &lit, const Fragment &text)
{
    using T = ast::Literal::Type;
    switch (lit.type) {
    case T::Integer:
    case T::Decimal:
        if (text.sql.startsWith(QLatin1Char('\'')))
            return QVariant(text.sql.mid(1, text.sql.size() - 2));
        return QVariant(text.sql.toLongLong());
    case T::String:
    case T::NString:
        return QVariant(lit.text);
    case T::Null:
        return QVariant();
    case T::Float:
    case T::Binary:
        break;
    }
    return std::nullopt;
}

// The comparison as SQL Server names it in message 402 ("equal to").
QString comparisonName(ast::BinaryOp op)
{
    using B = ast::BinaryOp;
    switch (op) {
    case B::Equal: return QStringLiteral("equal to");
    case B::NotEqual: return QStringLiteral("not equal to");
    case B::Less: return QStringLiteral("less than");
    case B::Greater: return QStringLiteral("greater than");
    case B::LessEqual: return QStringLiteral("less than or equal to");
    case B::NotGreater: return QStringLiteral("not greater than");
    case B::GreaterEqual: return QStringLiteral("greater than or equal to");
    case B::NotLess: return QStringLiteral("not less than");
    default: return {};
    }
}

QString comparisonOperator(ast::BinaryOp op)
{
    using B = ast::BinaryOp;
    switch (op) {
    case B::Equal: return QStringLiteral("=");
    case B::NotEqual: return QStringLiteral("<>");
    case B::Less: return QStringLiteral("<");
    case B::Greater: return QStringLiteral(">");
    case B::LessEqual:
    case B::NotGreater: return QStringLiteral("<=");
    case B::GreaterEqual:
    case B::NotLess: return QStringLiteral(">=");
    default: return {};
    }
}

// A string compared with a date or time is read as one of its type, as SQL
// Server converts it; of two date and time types the lower one (or the one
// with fewer digits of fraction) takes the other's type.
QString alignForComparison(const Fragment &value, const Fragment &other)
{
    if (other.type.isTemporal() && value.type.isCharacter())
        return QStringLiteral("t_cast(%1, '%2')").arg(value.sql, other.type.typeSpec());
    if (other.type.isTemporal() && value.type.isTemporal() && !(value.type == other.type)) {
        const SqlType common = combinedType(value.type, other.type);
        if (!(common == value.type))
            return QStringLiteral("t_cast(%1, '%2', '%3')").arg(value.sql, common.typeSpec(), value.type.typeSpec());
    }
    // Text against an integer is converted to it: 'abc' = 5 fails with 245.
    if (other.type.isInteger() && value.type.isCharacter())
        return QStringLiteral("t_cast(%1, '%2', '%3')").arg(value.sql, other.type.typeSpec(), value.type.typeSpec());
    // An exact number against a float or real takes that type, which ranks higher.
    if ((other.type.id == TypeId::Float || other.type.id == TypeId::Real) && value.type.isExactNumeric())
        return QStringLiteral("t_cast(%1, '%2', '%3')").arg(value.sql, other.type.typeSpec(), value.type.typeSpec());
    return QStringLiteral("(%1)").arg(value.sql);
}

// The collation clause of a comparison; none between two numbers, which
// SQLite never collates, so that an index on a number column stays usable.
QString comparisonCollate(const SqlType &a, const SqlType &b)
{
    return a.isNumeric() && b.isNumeric() ? QString() : collate();
}

// Exact numbers compare by value: both sides as decimal text under the
// T_DECIMAL collation (a decimal column stays bare so that its index serves).
bool comparesExactly(const SqlType &a, const SqlType &b)
{
    const auto approximate = [](const SqlType &t) {
        return t.id == TypeId::Float || t.id == TypeId::Real || t.isTemporal();
    };
    return (a.isExactNumeric() || b.isExactNumeric()) && !approximate(a) && !approximate(b);
}

// Shape of a number type as a decimal operand.
decimal::Shape exactShape(const SqlType &type)
{
    switch (type.id) {
    case TypeId::Decimal: case TypeId::Numeric: return {type.precision, type.scale};
    case TypeId::Money: return {19, 4};
    case TypeId::SmallMoney: return {10, 4};
    default: return {type.precision, 0};
    }
}

decimal::Op arithmeticOp(ast::BinaryOp op)
{
    using B = ast::BinaryOp;
    switch (op) {
    case B::Subtract: return decimal::Op::Subtract;
    case B::Multiply: return decimal::Op::Multiply;
    case B::Divide: return decimal::Op::Divide;
    case B::Modulo: return decimal::Op::Modulo;
    default: return decimal::Op::Add;
    }
}

// Integer and exact arithmetic typed as SQL Server types it: t_int for two
// integers, t_dec where a decimal or money operand decides; nullopt otherwise.
std::optional<Fragment> exactArithmetic(ast::BinaryOp op, const Fragment &left, const Fragment &right)
{
    using B = ast::BinaryOp;
    if (op != B::Add && op != B::Subtract && op != B::Multiply && op != B::Divide && op != B::Modulo)
        return std::nullopt;
    const SqlType &type = higherPrecedence(left.type, right.type);
    const bool numbers = left.type.isNumeric() && right.type.isNumeric();
    const auto operand = [&](const SqlType &t) { return t.isNumeric() || (t.isCharacter() && !t.isLob()); };
    if (!operand(left.type) || !operand(right.type) || (left.type.isCharacter() && right.type.isCharacter()))
        return std::nullopt;
    const bool nullable = left.nullable || right.nullable;
    const int code = int(arithmeticOp(op));
    if (numbers && type.isInteger() && type.id != TypeId::Bit) {
        const int range = type.id == TypeId::TinyInt ? 0 : type.id == TypeId::SmallInt ? 1 : type.id == TypeId::Int ? 2 : 3;
        return Fragment{QStringLiteral("t_int(%1, %2, %3, %4)").arg(code).arg(left.sql, right.sql).arg(range), type,
                        nullable, {}};
    }
    if (!type.isExactNumeric())
        return std::nullopt;
    SqlType result = type;
    int kind = 0;
    if (type.id == TypeId::Money || type.id == TypeId::SmallMoney) {
        kind = type.id == TypeId::Money ? 1 : 2;
    } else {
        const decimal::Shape a = exactShape(left.type.isCharacter() ? right.type : left.type);
        const decimal::Shape b = exactShape(right.type.isCharacter() ? left.type : right.type);
        const decimal::Shape r = decimal::resultShape(arithmeticOp(op), a, b);
        result = SqlType::decimal(r.precision, r.scale, TypeId::Numeric);
    }
    return Fragment{QStringLiteral("t_dec(%1, %2, %3, %4, %5, %6)")
                        .arg(code)
                        .arg(left.sql, right.sql)
                        .arg(result.precision)
                        .arg(result.scale)
                        .arg(kind),
                    result, nullable, {}};
}

SqlType boolType()
{
    return SqlType::of(TypeId::Bit);
}

} // namespace

QString exactSide(const Fragment &value)
{
    if (value.type.isExactNumeric() && !value.name.isEmpty())
        return value.sql;
    return QStringLiteral("CAST(%1 AS TEXT)").arg(value.sql);
}

QString exactCollate()
{
    return QStringLiteral(" COLLATE ") + QLatin1String(decimal::kCollation);
}

Translator::Translator(ExecContext &context) : m_context(context) {}

Fragment Translator::boundLiteral(const ast::Literal &lit, bool negated)
{
    Fragment fragment = literal(lit);
    if (!m_boundLiterals || m_boundLiterals->size() >= kMaxBoundLiterals)
        return fragment;
    auto value = literalValue(lit, fragment);
    if (!value)
        return fragment;
    if (negated && value->typeId() == QMetaType::LongLong)
        value = -value->toLongLong();
    else if (negated && value->toString().contains(QRegularExpression(QStringLiteral("[1-9]"))))
        value = QLatin1Char('-') + value->toString(); // a zero has no sign

    fragment.sql = QStringLiteral(":nv_v%1").arg(m_boundLiterals->size());
    m_boundLiterals->push_back(*value);
    return fragment;
}

QString Source::columnText(const catalog::ColumnInfo &column) const
{
    if (!columnSql.isEmpty())
        return columnSql[&column - columns.data()];
    return quoteName(sqlAlias) + QLatin1Char('.') + quoteName(column.name);
}

QString Translator::newAlias()
{
    return QStringLiteral("s%1").arg(++m_aliasCounter);
}

QString Translator::condition(const ast::Expr &expr, const Scope *scope)
{
    return expression(expr, scope).sql;
}

Fragment Translator::column(const ast::ColumnRef &ref, const Scope *scope)
{
    const QString columnName = ref.column();
    const QString qualifier = ref.parts.size() >= 2 ? ref.parts[ref.parts.size() - 2] : QString();
    for (const Scope *s = scope; s; s = s->outer) {
        const Source *found = nullptr;
        const catalog::ColumnInfo *foundColumn = nullptr;
        bool qualifierMatched = false;
        for (const auto &source : s->sources) {
            // An unqualified name not found here is looked up in the outer scopes;
            // a qualified one stops at the scope that holds its table.
            if (!qualifier.isEmpty()) {
                if (!sameName(source.name, qualifier))
                    continue;
                qualifierMatched = true;
            }
            for (const auto &column : source.columns) {
                if (!sameName(column.name, columnName))
                    continue;
                if (found)
                    throw errors::ambiguousColumn(columnName);
                found = &source;
                foundColumn = &column;
            }
        }
        if (found)
            return {found->columnText(*foundColumn), foundColumn->type, foundColumn->nullable, foundColumn->name};
        if (qualifierMatched)
            throw errors::invalidColumn(columnName);
    }
    if (!qualifier.isEmpty())
        throw errors::multiPartIdentifier(ref.parts.join(QLatin1Char('.')));
    throw errors::invalidColumn(columnName);
}

namespace {

// A binary operand of & | ^ counts as a number of the other operand's type (10 ^ 0x1F is 21).
QString bitOperand(const Fragment &value, const Fragment &other)
{
    if (!value.type.isBinary() || other.type.isBinary())
        return value.sql;
    return QStringLiteral("t_cast(%1, '%2', '%3')").arg(value.sql, other.type.typeSpec(), value.type.typeSpec());
}

} // namespace

Fragment Translator::binary(const ast::Binary &binary, const Scope *scope)
{
    using B = ast::BinaryOp;
    const Fragment left = expression(*binary.left, scope);
    const Fragment right = expression(*binary.right, scope);
    const bool nullable = left.nullable || right.nullable;
    const QString cmp = comparisonOperator(binary.op);
    if (!cmp.isEmpty() && (left.type.isLob() || right.type.isLob()))
        throw errors::incompatibleInOperator(left.type.name(), right.type.name(), comparisonName(binary.op));
    if (!cmp.isEmpty() && comparesExactly(left.type, right.type))
        return {QStringLiteral("(%1 %2 %3%4)").arg(exactSide(left), cmp, exactSide(right), exactCollate()),
                boolType(), nullable, {}};
    if (!cmp.isEmpty())
        return {QStringLiteral("(%1 %2 %3%4)")
                    .arg(alignForComparison(left, right), cmp, alignForComparison(right, left),
                         comparisonCollate(left.type, right.type)),
                boolType(), nullable, {}};
    if (const auto exact = exactArithmetic(binary.op, left, right))
        return *exact;
    const SqlType numeric = higherPrecedence(left.type, right.type);
    switch (binary.op) {
    case B::And:
        return {QStringLiteral("(%1 AND %2)").arg(left.sql, right.sql), boolType(), nullable, {}};
    case B::Or:
        return {QStringLiteral("(%1 OR %2)").arg(left.sql, right.sql), boolType(), nullable, {}};
    case B::Add: {
        SqlType type = numeric;
        if (left.type.isCharacter() && right.type.isCharacter()) {
            const bool unicode = left.type.isUnicode() || right.type.isUnicode();
            const int chars = left.type.maxChars() < 0 || right.type.maxChars() < 0
                                  ? -1
                                  : std::min(unicode ? 4000 : 8000, left.type.maxChars() + right.type.maxChars());
            type = SqlType::character(unicode ? TypeId::NVarChar : TypeId::VarChar, chars);
        }
        return {QStringLiteral("t_add(%1, %2)").arg(left.sql, right.sql), type, nullable, {}};
    }
    case B::Subtract:
        if (left.type.isDateTime())
            return {QStringLiteral("t_datetime_add(%1, -(%2))").arg(left.sql, right.sql), left.type, nullable, {}};
        return {QStringLiteral("(%1 - %2)").arg(left.sql, right.sql), numeric, nullable, {}};
    case B::Multiply:
        return {QStringLiteral("(%1 * %2)").arg(left.sql, right.sql), numeric, nullable, {}};
    case B::Divide:
        return {QStringLiteral("t_div(%1, %2)").arg(left.sql, right.sql), numeric, nullable, {}};
    case B::Modulo:
        return {QStringLiteral("t_mod(%1, %2)").arg(left.sql, right.sql), numeric, nullable, {}};
    case B::BitAnd:
        return {QStringLiteral("(%1 & %2)").arg(bitOperand(left, right), bitOperand(right, left)), numeric, nullable, {}};
    case B::BitOr:
        return {QStringLiteral("(%1 | %2)").arg(bitOperand(left, right), bitOperand(right, left)), numeric, nullable, {}};
    case B::BitXor:
        return {QStringLiteral("((%1 | %2) - (%1 & %2))").arg(bitOperand(left, right), bitOperand(right, left)),
                numeric, nullable, {}};
    default:
        break;
    }
    Q_ASSERT(false);
    return {};
}

Fragment Translator::expression(const ast::Expr &expr, const Scope *scope)
{
    using K = ast::ExprKind;
    switch (expr.kind()) {
    case K::Literal:
        return boundLiteral(*expr.as<ast::Literal>());
    case K::Column:
        return column(*expr.as<ast::ColumnRef>(), scope);
    case K::Star:
        throw errors::syntaxNear(QStringLiteral("*"));
    case K::Variable:
        return variable(expr.as<ast::Variable>()->name);
    case K::GlobalVariable: {
        const QString name = expr.as<ast::GlobalVariable>()->name.toUpper();
        if (name == QLatin1String("@@ROWCOUNT"))
            return {QStringLiteral("t_rowcount()"), SqlType::of(TypeId::Int), false, {}};
        if (name == QLatin1String("@@FETCH_STATUS"))
            return {QString::number(m_context.session.cursors.fetchStatus), SqlType::of(TypeId::Int), false, {}};
        if (name == QLatin1String("@@ERROR"))
            return {QStringLiteral("t_error()"), SqlType::of(TypeId::Int), false, {}};
        if (name == QLatin1String("@@SPID"))
            return {QStringLiteral("t_spid()"), SqlType::of(TypeId::SmallInt), false, {}};
        if (name == QLatin1String("@@LANGUAGE"))
            return {QStringLiteral("t_language()"), SqlType::of(TypeId::SysName), false, {}};
        if (name == QLatin1String("@@DATEFIRST"))
            return {QStringLiteral("t_datefirst()"), SqlType::of(TypeId::TinyInt), false, {}};
        if (name == QLatin1String("@@TRANCOUNT"))
            return {QStringLiteral("t_trancount()"), SqlType::of(TypeId::Int), false, {}};
        if (name == QLatin1String("@@VERSION"))
            return {quoteString(versionText(m_context.session.settings.serverVersion)),
                    SqlType::character(TypeId::NVarChar, 300), false, {}};
        if (name == QLatin1String("@@LOCK_TIMEOUT"))
            return {QString::number(m_context.session.connection().lockTimeout()), SqlType::of(TypeId::Int), false, {}};
        if (name == QLatin1String("@@NESTLEVEL"))
            return {QString::number(m_context.session.modules.nestLevel), SqlType::of(TypeId::Int), false, {}};
        if (name == QLatin1String("@@IDENTITY")) {
            const auto value = m_context.session.sessionIdentity;
            return {value ? QString::number(*value) : QStringLiteral("NULL"), SqlType::decimal(38, 0, TypeId::Numeric),
                    true, {}};
        }
        if (name == QLatin1String("@@SERVERNAME"))
            return {quoteString(QStringLiteral("EMBEDDED")), SqlType::of(TypeId::SysName), false, {}};
        throw errors::undeclaredVariable(name);
    }
    case K::Parameter: {
        // A client's bound bytes are varbinary; every other value reads as text.
        const QString name = expr.as<ast::Parameter>()->name;
        const auto bound = std::find_if(m_context.parameters.begin(), m_context.parameters.end(),
                                        [&](const Parameter &p) { return p.name.compare(name, Qt::CaseInsensitive) == 0; });
        const bool bytes = bound != m_context.parameters.end() && bound->value.typeId() == QMetaType::QByteArray;
        return {QLatin1Char(':') + name.toLower(),
                bytes ? SqlType::character(TypeId::VarBinary, -1) : SqlType::character(TypeId::NVarChar, 4000), true, {}};
    }
    case K::Unary: {
        const auto &unary = *expr.as<ast::Unary>();
        if (m_boundLiterals && m_boundLiterals->size() < kMaxBoundLiterals && unary.op == ast::UnaryOp::Minus)
            if (const auto *lit = unary.operand->as<ast::Literal>();
                lit && (lit->type == ast::Literal::Type::Integer || lit->type == ast::Literal::Type::Decimal)) {
                // The negative number as one value, typed as the negation would be.
                auto *values = std::exchange(m_boundLiterals, nullptr);
                const Fragment negation = expression(expr, scope);
                m_boundLiterals = values;
                Fragment value = boundLiteral(*lit, true);
                value.type = negation.type;
                return value;
            }
        const Fragment operand = expression(*unary.operand, scope);
        switch (unary.op) {
        case ast::UnaryOp::Minus: {
            if (operand.type.isExactNumeric())
                return {QStringLiteral("t_neg(%1)").arg(operand.sql), operand.type, operand.nullable, {}};
            // A negative constant (-2147483648 is an int); negating any other integer
            // leaves its type's range with 8115 (tinyint turns smallint).
            const auto *lit = unary.operand->as<ast::Literal>();
            if (lit && lit->type == ast::Literal::Type::Integer)
                return {QStringLiteral("(-%1)").arg(operand.sql),
                        lit->text == QLatin1String("2147483648") ? SqlType::of(TypeId::Int) : operand.type, false, {}};
            if (operand.type.isInteger() && operand.type.id != TypeId::Bit) {
                const SqlType type = operand.type.id == TypeId::TinyInt ? SqlType::of(TypeId::SmallInt) : operand.type;
                return *exactArithmetic(ast::BinaryOp::Subtract, {QStringLiteral("0"), type, false, {}},
                                        {operand.sql, type, operand.nullable, {}});
            }
            return {QStringLiteral("(-%1)").arg(operand.sql), operand.type, operand.nullable, {}};
        }
        case ast::UnaryOp::Plus:
            return operand;
        case ast::UnaryOp::BitNot:
            return {QStringLiteral("(~%1)").arg(operand.sql), operand.type, operand.nullable, {}};
        case ast::UnaryOp::Not:
            return {QStringLiteral("(NOT %1)").arg(operand.sql), boolType(), operand.nullable, {}};
        }
        break;
    }
    case K::Binary:
        return binary(*expr.as<ast::Binary>(), scope);
    case K::Like: {
        const auto &like = *expr.as<ast::Like>();
        QString sql = QStringLiteral("t_like(%1, %2").arg(expression(*like.value, scope).sql,
                                                         expression(*like.pattern, scope).sql);
        if (like.escape)
            sql += QStringLiteral(", ") + expression(*like.escape, scope).sql;
        sql += QLatin1Char(')');
        return {like.negated ? QStringLiteral("(NOT %1)").arg(sql) : sql, boolType(), true, {}};
    }
    case K::In: {
        const auto &in = *expr.as<ast::In>();
        const Fragment value = expression(*in.value, scope);
        const bool exact = value.type.isExactNumeric() && !in.subquery;
        QString list;
        QString collation;
        if (in.subquery) {
            SqlType first = value.type;
            list = subquery(*in.subquery, scope, &first);
            collation = comparisonCollate(value.type, first);
        } else {
            QStringList items;
            for (const auto &item : in.list) {
                const Fragment fragment = expression(*item, scope);
                items << (exact ? exactSide(fragment) : alignForComparison(fragment, value));
                if (collation.isEmpty())
                    collation = comparisonCollate(value.type, fragment.type);
            }
            list = QLatin1Char('(') + items.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (exact)
            collation = exactCollate();
        return {QStringLiteral("((%1)%2 %3IN %4)")
                    .arg(exact ? exactSide(value) : value.sql, collation, in.negated ? QStringLiteral("NOT ") : QString(),
                         list),
                boolType(), true, {}};
    }
    case K::Between: {
        const auto &between = *expr.as<ast::Between>();
        const Fragment value = expression(*between.value, scope);
        const Fragment low = expression(*between.low, scope), high = expression(*between.high, scope);
        const bool exact = comparesExactly(value.type, low.type) && comparesExactly(value.type, high.type);
        return {QStringLiteral("((%1)%2 %3BETWEEN %4 AND %5)")
                    .arg(exact ? exactSide(value) : value.sql, exact ? exactCollate() : collate(),
                         between.negated ? QStringLiteral("NOT ") : QString(),
                         exact ? exactSide(low) : alignForComparison(low, value),
                         exact ? exactSide(high) : alignForComparison(high, value)),
                boolType(), true, {}};
    }
    case K::IsNull: {
        const auto &isNull = *expr.as<ast::IsNull>();
        return {QStringLiteral("((%1) IS %2NULL)")
                    .arg(expression(*isNull.value, scope).sql, isNull.negated ? QStringLiteral("NOT ") : QString()),
                boolType(), false, {}};
    }
    case K::Exists:
        return {QStringLiteral("EXISTS %1").arg(subquery(*expr.as<ast::Exists>()->subquery, scope)), boolType(), false,
                {}};
    case K::Case: {
        const auto &c = *expr.as<ast::Case>();
        QString sql = QStringLiteral("CASE");
        std::optional<Fragment> operand;
        if (c.operand)
            operand = expression(*c.operand, scope);
        std::optional<SqlType> type;
        for (const auto &when : c.whens) {
            QString test;
            if (operand) {
                const Fragment value = expression(*when.condition, scope);
                test = QStringLiteral("%1 = %2%3").arg(alignForComparison(*operand, value),
                                                      alignForComparison(value, *operand), collate());
            } else {
                test = condition(*when.condition, scope);
            }
            const Fragment result = expression(*when.result, scope);
            type = type ? combinedType(*type, result.type) : result.type;
            sql += QStringLiteral(" WHEN %1 THEN %2").arg(test, result.sql);
        }
        if (c.elseResult) {
            const Fragment result = expression(*c.elseResult, scope);
            type = type ? combinedType(*type, result.type) : result.type;
            sql += QStringLiteral(" ELSE ") + result.sql;
        }
        sql += QStringLiteral(" END");
        return {sql, type.value_or(SqlType::of(TypeId::Int)), true, {}};
    }
    case K::Function:
        return function(*expr.as<ast::FunctionCall>(), scope);
    case K::Cast: {
        const auto &cast = *expr.as<ast::Cast>();
        const SqlType type = castType(cast.type, expr.line, m_context.session.settings.serverVersion);
        const Fragment value = expression(*cast.value, scope);
        return {QStringLiteral("t_%1cast(%2, '%3', '%4')")
                    .arg(cast.attempt ? QStringLiteral("try_") : QString(), value.sql, type.typeSpec(),
                         value.type.typeSpec()),
                type, value.nullable || cast.attempt, {}};
    }
    case K::Convert: {
        const auto &convert = *expr.as<ast::Convert>();
        const SqlType type = castType(convert.type, expr.line, m_context.session.settings.serverVersion);
        const Fragment value = expression(*convert.value, scope);
        const QString style = convert.style ? expression(*convert.style, scope).sql : QStringLiteral("NULL");
        return {QStringLiteral("t_%1convert('%2', %3, %4, '%5')")
                    .arg(convert.attempt ? QStringLiteral("try_") : QString(), type.typeSpec(), value.sql, style,
                         value.type.typeSpec()),
                type, value.nullable || convert.attempt, {}};
    }
    case K::DatePart:
        return {quoteString(expr.as<ast::DatePart>()->name.toLower()), SqlType::character(TypeId::VarChar, 30), false,
                {}};
    case K::Subquery: {
        SqlType type = SqlType::of(TypeId::Int);
        const QString sql = subquery(*expr.as<ast::Subquery>()->query, scope, &type);
        return {sql, type, true, {}};
    }
    case K::Default:
        throw errors::syntaxNearKeyword(QStringLiteral("DEFAULT"));
    case K::Collate:
        // Every character comparison already uses the server's one collation.
        return expression(*expr.as<ast::Collate>()->value, scope);
    }
    Q_ASSERT(false);
    return {};
}

QString Translator::subquery(const ast::Query &query, const Scope *scope, SqlType *firstType)
{
    const TranslatedQuery translated = this->query(query, scope);
    if (firstType && !translated.types.empty())
        *firstType = translated.types.front();
    return QLatin1Char('(') + translated.sql + QLatin1Char(')');
}

} // namespace tsql::executor
