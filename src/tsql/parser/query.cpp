// SELECT queries: set operators, ORDER BY, the clauses of one SELECT and
// the forms of a select list item.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

QueryPtr Parser::parseQuery()
{
    auto query = std::make_shared<Query>();
    query->line = peek().line;
    auto parseTerm = [this](SetOperator op) {
        Query::Term term;
        term.op = op;
        if (atSymbol("(")) {
            next();
            QueryPtr inner = parseQuery();
            expectSymbol(")");
            if (inner->terms.size() != 1 || !inner->orderBy.empty())
                failAt(previous());
            term.block = std::move(inner->terms.front().block);
        } else {
            term.block = parseQueryBlock();
        }
        return term;
    };
    query->terms.push_back(parseTerm(SetOperator::Union));
    while (true) {
        SetOperator op;
        if (atWord("UNION")) {
            next();
            op = acceptWord("ALL") ? SetOperator::UnionAll : SetOperator::Union;
        } else if (acceptWord("EXCEPT")) {
            op = SetOperator::Except;
        } else if (acceptWord("INTERSECT")) {
            op = SetOperator::Intersect;
        } else {
            break;
        }
        query->terms.push_back(parseTerm(op));
    }
    if (atWord("ORDER")) {
        query->orderBy = parseOrderBy();
        if (options.serverVersion >= 11 && atWord("OFFSET"))
            parseOffsetFetch(*query);
    }
    return query;
}

void Parser::parseOffsetFetch(Query &query)
{
    const auto rows = [this] {
        if (!acceptWord("ROWS"))
            expectWord("ROW");
    };
    expectWord("OFFSET");
    query.offset = parseScalar();
    rows();
    if (!acceptWord("FETCH"))
        return;
    if (!acceptWord("NEXT"))
        expectWord("FIRST");
    query.fetch = parseScalar();
    rows();
    expectWord("ONLY");
}

bool Parser::parseDescending()
{
    if (acceptWord("DESC"))
        return true;
    acceptWord("ASC");
    return false;
}

std::vector<OrderItem> Parser::parseOrderBy()
{
    expectWord("ORDER");
    expectWord("BY");
    std::vector<OrderItem> items;
    do {
        OrderItem item;
        item.expr = parseScalar();
        item.descending = parseDescending();
        items.push_back(std::move(item));
    } while (acceptSymbol(","));
    return items;
}

void Parser::parseTop(ExprPtr &top, bool &percent, bool *withTies)
{
    expectWord("TOP");
    if (acceptSymbol("(")) {
        top = parseExpr();
        expectSymbol(")");
    } else {
        const Token &token = peek();
        if (token.type != TokenType::Integer && token.type != TokenType::Decimal
            && token.type != TokenType::Float && token.type != TokenType::Variable
            && token.type != TokenType::Parameter)
            fail();
        top = parsePrimary();
    }
    percent = acceptWord("PERCENT");
    if (withTies && acceptWords("WITH", "TIES")) {
        *withTies = true;
    }
}

QueryBlock Parser::parseQueryBlock()
{
    QueryBlock block;
    block.line = peek().line;
    expectWord("SELECT");
    if (acceptWord("DISTINCT"))
        block.distinct = true;
    else
        acceptWord("ALL");
    if (atWord("TOP"))
        parseTop(block.top, block.topPercent, &block.topWithTies);
    do
        block.items.push_back(parseSelectItem());
    while (acceptSymbol(","));
    if (acceptWord("INTO"))
        block.into = parseObjectName();
    if (acceptWord("FROM"))
        block.from = parseFromList();
    if (acceptWord("WHERE"))
        block.where = parseExpr();
    if (atWord("GROUP")) {
        next();
        expectWord("BY");
        block.groupBy = parseExprList();
    }
    if (acceptWord("HAVING"))
        block.having = parseExpr();
    return block;
}

SelectItem Parser::parseSelectItem()
{
    SelectItem item;
    if (atSymbol("*")) {
        item.kind = SelectItem::Kind::Star;
        item.expr = make<Star>(next());
        return item;
    }
    if (peek().type == TokenType::Variable && atSymbol("=", 1)) {
        item.kind = SelectItem::Kind::Assign;
        item.variable = next().value;
        next();
        item.expr = parseScalar();
        return item;
    }
    if ((atIdentifier() || isStringToken(peek())) && atSymbol("=", 1)) {
        item.alias = next().value;
        item.aliasStyle = SelectItem::AliasStyle::Equals;
        next();
        item.expr = parseScalar();
        return item;
    }
    item.expr = parseScalar();
    if (item.expr->kind() == ExprKind::Star) {
        item.kind = SelectItem::Kind::Star;
        return item;
    }
    if (acceptWord("AS")) {
        if (!atIdentifier() && !isStringToken(peek()))
            fail();
        item.alias = next().value;
        item.aliasStyle = SelectItem::AliasStyle::As;
    } else if (atIdentifier() || isStringToken(peek())) {
        item.alias = next().value;
        item.aliasStyle = SelectItem::AliasStyle::Bare;
    }
    return item;
}

} // namespace tsql::parser
