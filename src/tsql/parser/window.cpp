// OVER clauses of window functions: PARTITION BY, ORDER BY and a ROWS or
// RANGE frame (the frame from version 11 on).
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

namespace {

WindowFrame::Bound parseBound(Parser &parser)
{
    using Kind = WindowFrame::Bound::Kind;
    WindowFrame::Bound bound;
    if (parser.acceptWord("UNBOUNDED")) {
        if (parser.acceptWord("PRECEDING"))
            bound.kind = Kind::UnboundedPreceding;
        else {
            parser.expectWord("FOLLOWING");
            bound.kind = Kind::UnboundedFollowing;
        }
    } else if (parser.acceptWord("CURRENT")) {
        parser.expectWord("ROW");
        bound.kind = Kind::CurrentRow;
    } else {
        if (parser.peek().type != TokenType::Integer)
            parser.fail();
        bound.offset = parser.parseLiteral();
        if (parser.acceptWord("PRECEDING"))
            bound.kind = Kind::Preceding;
        else {
            parser.expectWord("FOLLOWING");
            bound.kind = Kind::Following;
        }
    }
    return bound;
}

} // namespace

std::shared_ptr<WindowSpec> Parser::parseOver()
{
    expectWord("OVER");
    expectSymbol("(");
    auto over = std::make_shared<WindowSpec>();
    if (acceptWord("PARTITION")) {
        expectWord("BY");
        do
            over->partitionBy.push_back(parseScalar());
        while (acceptSymbol(","));
    }
    if (atWord("ORDER"))
        over->orderBy = parseOrderBy();
    if (options.serverVersion >= 11 && (atWord("ROWS") || atWord("RANGE"))) {
        WindowFrame frame;
        frame.unit = next().upper == QLatin1String("ROWS") ? WindowFrame::Unit::Rows : WindowFrame::Unit::Range;
        if (acceptWord("BETWEEN")) {
            frame.start = parseBound(*this);
            expectWord("AND");
            frame.end = parseBound(*this);
        } else {
            frame.start = parseBound(*this);
        }
        over->frame = frame;
    }
    expectSymbol(")");
    return over;
}

} // namespace tsql::parser
