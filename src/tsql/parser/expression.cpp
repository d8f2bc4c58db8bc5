// Expressions by precedence: OR, AND, NOT, predicates, + - & | ^, * / %,
// unary operators, then primaries (literals, names, calls, CASE, subqueries).
#include "tsql/parser/parser_core.h"

#include <optional>
#include <span>

namespace tsql::parser {
namespace {

// Words that are reserved yet name built-in functions.
bool isReservedFunction(const QString &upper)
{
    return upper == QLatin1String("LEFT") || upper == QLatin1String("RIGHT")
        || upper == QLatin1String("COALESCE") || upper == QLatin1String("NULLIF")
        || upper == QLatin1String("TRY_CONVERT") || upper == QLatin1String("UPDATE");
}

// Reserved words that are functions without parentheses.
bool isNiladicFunction(const QString &upper)
{
    return upper == QLatin1String("CURRENT_TIMESTAMP") || upper == QLatin1String("CURRENT_USER")
        || upper == QLatin1String("SESSION_USER") || upper == QLatin1String("SYSTEM_USER")
        || upper == QLatin1String("USER");
}

bool takesDatePart(const QString &upper)
{
    return upper == QLatin1String("DATEADD") || upper == QLatin1String("DATEDIFF")
        || upper == QLatin1String("DATEPART") || upper == QLatin1String("DATENAME")
        || upper == QLatin1String("DATEDIFF_BIG");
}

struct BinaryOperator {
    const char *text; // a word (AND) or a symbol (+)
    BinaryOp op;
};

// The binary operators of each precedence level, loosest first.
constexpr BinaryOperator kOr[] = {{"OR", BinaryOp::Or}};
constexpr BinaryOperator kAnd[] = {{"AND", BinaryOp::And}};
constexpr BinaryOperator kComparison[] = {
    {"=", BinaryOp::Equal}, {"<>", BinaryOp::NotEqual}, {"!=", BinaryOp::NotEqual},
    {"<", BinaryOp::Less}, {">", BinaryOp::Greater}, {"<=", BinaryOp::LessEqual},
    {">=", BinaryOp::GreaterEqual}, {"!<", BinaryOp::NotLess}, {"!>", BinaryOp::NotGreater},
};
constexpr BinaryOperator kAdditive[] = {
    {"+", BinaryOp::Add}, {"-", BinaryOp::Subtract}, {"&", BinaryOp::BitAnd},
    {"|", BinaryOp::BitOr}, {"^", BinaryOp::BitXor},
};
constexpr BinaryOperator kMultiplicative[] = {
    {"*", BinaryOp::Multiply}, {"/", BinaryOp::Divide}, {"%", BinaryOp::Modulo},
};

std::optional<BinaryOp> operatorAt(const Token &token, std::span<const BinaryOperator> operators)
{
    for (const auto &[text, op] : operators) {
        if (token.isWord(text) || token.isSymbol(text))
            return op;
    }
    return std::nullopt;
}

// Consumes the operator at the cursor and joins `left` with the operand after it; the
// node takes the line of its left operand.
ExprPtr joinBinary(Parser &parser, BinaryOp op, ExprPtr left, ExprPtr (Parser::*operand)())
{
    parser.next();
    auto node = std::make_shared<Binary>();
    node->op = op;
    node->line = left->line;
    node->left = std::move(left);
    node->right = (parser.*operand)();
    return node;
}

// One left-associative precedence level: operands from `operand`, joined by `operators`.
ExprPtr parseBinaryLevel(Parser &parser, std::span<const BinaryOperator> operators, ExprPtr (Parser::*operand)())
{
    ExprPtr left = (parser.*operand)();
    while (const auto op = operatorAt(parser.peek(), operators))
        left = joinBinary(parser, *op, std::move(left), operand);
    return left;
}

} // namespace

bool Parser::isStringToken(const Token &token) const
{
    return token.type == TokenType::String || token.type == TokenType::NString
        || (token.type == TokenType::QuotedIdentifier && token.doubleQuoted && !options.quotedIdentifier);
}

bool Parser::atQueryStart(int ahead) const
{
    int i = ahead;
    while (atSymbol("(", i))
        ++i;
    return atWord("SELECT", i);
}

ExprPtr Parser::parseExpr()
{
    // Deep nesting is refused before it can exhaust the stack.
    if (++nestingDepth > 200)
        fail();
    ExprPtr value = parseBinaryLevel(*this, kOr, &Parser::parseAnd);
    --nestingDepth;
    return value;
}

ExprPtr Parser::parseScalar()
{
    if (++nestingDepth > 200)
        fail();
    ExprPtr value = parseAdditive();
    --nestingDepth;
    return value;
}

ExprPtr Parser::parseAnd()
{
    return parseBinaryLevel(*this, kAnd, &Parser::parseNot);
}

ExprPtr Parser::parseNot()
{
    if (atWord("NOT")) {
        if (++nestingDepth > 200)
            fail();
        auto node = make<Unary>(next());
        node->op = UnaryOp::Not;
        node->operand = parseNot();
        --nestingDepth;
        return node;
    }
    return parsePredicate();
}

ExprPtr Parser::parsePredicate()
{
    if (atWord("EXISTS")) {
        auto node = make<Exists>(next());
        expectSymbol("(");
        node->subquery = parseQuery();
        expectSymbol(")");
        return node;
    }
    ExprPtr left = parseAdditive();
    if (const auto op = operatorAt(peek(), kComparison))
        return joinBinary(*this, *op, left, &Parser::parseAdditive);
    if (atWord("IS")) {
        next();
        auto node = make<IsNull>(previous());
        node->line = left->line;
        node->negated = acceptWord("NOT");
        expectWord("NULL");
        node->value = left;
        return node;
    }
    const bool negated = atWord("NOT") && (atWord("LIKE", 1) || atWord("IN", 1) || atWord("BETWEEN", 1));
    if (negated)
        next();
    if (acceptWord("LIKE")) {
        auto node = make<Like>(previous());
        node->line = left->line;
        node->negated = negated;
        node->value = left;
        node->pattern = parseAdditive();
        if (acceptWord("ESCAPE"))
            node->escape = parseAdditive();
        return node;
    }
    if (acceptWord("IN")) {
        auto node = make<In>(previous());
        node->line = left->line;
        node->negated = negated;
        node->value = left;
        expectSymbol("(");
        if (atQueryStart())
            node->subquery = parseQuery();
        else
            node->list = parseExprList();
        expectSymbol(")");
        return node;
    }
    if (acceptWord("BETWEEN")) {
        auto node = make<Between>(previous());
        node->line = left->line;
        node->negated = negated;
        node->value = left;
        node->low = parseAdditive();
        expectWord("AND");
        node->high = parseAdditive();
        return node;
    }
    return left;
}

ExprPtr Parser::parseAdditive()
{
    return parseBinaryLevel(*this, kAdditive, &Parser::parseMultiplicative);
}

ExprPtr Parser::parseMultiplicative()
{
    return parseBinaryLevel(*this, kMultiplicative, &Parser::parseUnary);
}

ExprPtr Parser::parseUnary()
{
    UnaryOp op;
    if (atSymbol("-"))
        op = UnaryOp::Minus;
    else if (atSymbol("+"))
        op = UnaryOp::Plus;
    else if (atSymbol("~"))
        op = UnaryOp::BitNot;
    else {
        ExprPtr value = parsePrimary();
        while (atWord("COLLATE")) {
            next();
            auto node = make<Collate>(previous());
            node->line = value->line;
            node->value = value;
            node->collation = parseCollationName();
            value = node;
        }
        return value;
    }
    if (++nestingDepth > 200)
        fail();
    auto node = make<Unary>(next());
    node->op = op;
    node->operand = parseUnary();
    --nestingDepth;
    return node;
}

ExprPtr Parser::parseLiteral()
{
    const Token &token = next();
    auto node = make<Literal>(token);
    node->text = token.value;
    switch (token.type) {
    case TokenType::Integer: node->type = Literal::Type::Integer; break;
    case TokenType::Decimal: node->type = Literal::Type::Decimal; break;
    case TokenType::Float: node->type = Literal::Type::Float; break;
    case TokenType::NString: node->type = Literal::Type::NString; break;
    case TokenType::Binary: node->type = Literal::Type::Binary; break;
    default: node->type = Literal::Type::String; break;
    }
    return node;
}

ExprPtr Parser::parsePrimary()
{
    const Token &token = peek();
    switch (token.type) {
    case TokenType::Integer:
    case TokenType::Decimal:
    case TokenType::Float:
    case TokenType::String:
    case TokenType::NString:
    case TokenType::Binary:
        return parseLiteral();
    case TokenType::Variable: {
        auto node = make<Variable>(next());
        node->name = token.value;
        return node;
    }
    case TokenType::GlobalVariable: {
        auto node = make<GlobalVariable>(next());
        node->name = token.value;
        return node;
    }
    case TokenType::Parameter: {
        auto node = make<Parameter>(next());
        node->name = token.value;
        return node;
    }
    case TokenType::QuotedIdentifier:
        if (isStringToken(token))
            return parseLiteral();
        return parseNameOrCall();
    case TokenType::Symbol:
        if (token.isSymbol("(")) {
            if (atQueryStart(1)) {
                auto node = make<Subquery>(next());
                node->query = parseQuery();
                expectSymbol(")");
                return node;
            }
            next();
            if (++nestingDepth > 200)
                fail();
            ExprPtr inner = parseExpr();
            --nestingDepth;
            expectSymbol(")");
            return inner;
        }
        fail();
    case TokenType::Identifier: {
        if (token.upper == QLatin1String("NULL")) {
            auto node = make<Literal>(next());
            node->type = Literal::Type::Null;
            return node;
        }
        if (token.upper == QLatin1String("CASE"))
            return parseCase();
        const bool attempt = (token.upper == QLatin1String("TRY_CAST") || token.upper == QLatin1String("TRY_CONVERT"))
                             && options.serverVersion >= 11;
        if ((token.upper == QLatin1String("CAST") || (attempt && token.upper == QLatin1String("TRY_CAST")))
            && atSymbol("(", 1)) {
            auto node = make<Cast>(next());
            node->attempt = attempt;
            next();
            node->value = parseExpr();
            expectWord("AS");
            node->type = parseType();
            expectSymbol(")");
            return node;
        }
        if ((token.upper == QLatin1String("CONVERT") || (attempt && token.upper == QLatin1String("TRY_CONVERT")))
            && atSymbol("(", 1)) {
            auto node = make<Convert>(next());
            node->attempt = attempt;
            next();
            node->type = parseType();
            expectSymbol(",");
            node->value = parseExpr();
            if (acceptSymbol(","))
                node->style = parseExpr();
            expectSymbol(")");
            return node;
        }
        if (token.reserved) {
            if (isReservedFunction(token.upper) && atSymbol("(", 1)) {
                auto call = make<FunctionCall>(next());
                call->name.name = token.value;
                return parseFunctionArguments(call);
            }
            if (isNiladicFunction(token.upper)) {
                auto call = make<FunctionCall>(next());
                call->name.name = token.value;
                call->noParentheses = true;
                return call;
            }
            fail();
        }
        return parseNameOrCall();
    }
    case TokenType::End:
        fail();
    }
    fail();
}

ExprPtr Parser::parseNameOrCall()
{
    const Token &first = peek();
    QStringList parts;
    parts << parseIdentifier();
    while (atSymbol(".")) {
        next();
        while (atSymbol(".")) {
            parts << QString();
            next();
        }
        if (atSymbol("*")) {
            next();
            auto star = make<Star>(first);
            star->qualifier = parts;
            return star;
        }
        parts << parseIdentifier();
    }
    if (atSymbol("(")) {
        auto call = make<FunctionCall>(first);
        call->name = toObjectName(parts);
        parseFunctionArguments(call);
        // IIF (condition, then, else) is grammar, not a call: three arguments or a syntax error.
        if (options.serverVersion >= 11 && parts.size() == 1 && first.upper == QLatin1String("IIF")
            && call->arguments.size() != 3)
            failAt(previous());
        if (options.serverVersion >= 9 && atWord("OVER"))
            call->over = parseOver();
        return call;
    }
    if (parts.size() > 5)
        failAt(previous());
    auto column = make<ColumnRef>(first);
    column->parts = parts;
    return column;
}

ExprPtr Parser::parseFunctionArguments(std::shared_ptr<FunctionCall> call)
{
    expectSymbol("(");
    if (acceptSymbol(")"))
        return call;
    if (atSymbol("*")) {
        call->arguments.push_back(make<Star>(next()));
        expectSymbol(")");
        return call;
    }
    if (acceptWord("DISTINCT"))
        call->distinct = true;
    else
        acceptWord("ALL");
    if (takesDatePart(call->name.name.toUpper()) && call->name.schema.isEmpty()
        && peek().type == TokenType::Identifier && !peek().reserved && atSymbol(",", 1)) {
        auto part = make<DatePart>(peek());
        part->name = next().value;
        call->arguments.push_back(part);
        expectSymbol(",");
    }
    for (ExprPtr &argument : parseExprList())
        call->arguments.push_back(std::move(argument));
    expectSymbol(")");
    return call;
}

ExprPtr Parser::parseCase()
{
    auto node = make<Case>(next());
    if (!atWord("WHEN"))
        node->operand = parseScalar();
    if (!atWord("WHEN"))
        fail();
    while (acceptWord("WHEN")) {
        Case::When when;
        when.condition = node->operand ? parseScalar() : parseExpr();
        expectWord("THEN");
        when.result = parseScalar();
        node->whens.push_back(std::move(when));
    }
    if (acceptWord("ELSE"))
        node->elseResult = parseScalar();
    expectWord("END");
    return node;
}

ExprList Parser::parseExprList()
{
    ExprList list;
    do
        list.push_back(parseExpr());
    while (acceptSymbol(","));
    return list;
}

} // namespace tsql::parser
