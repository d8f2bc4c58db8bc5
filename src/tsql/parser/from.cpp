// FROM clauses: table sources, joins, derived tables, aliases and hints.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {
namespace {

bool isTableHint(const Token &token)
{
    static const char *const hints[] = {
        "NOLOCK", "UPDLOCK", "ROWLOCK", "HOLDLOCK", "TABLOCK", "TABLOCKX", "READPAST", "XLOCK",
        "PAGLOCK", "NOWAIT", "READUNCOMMITTED", "READCOMMITTED", "SERIALIZABLE", "REPEATABLEREAD",
        "INDEX", "NOEXPAND", "FASTFIRSTROW",
    };
    if (token.type != TokenType::Identifier)
        return false;
    for (const char *hint : hints) {
        if (token.upper == QLatin1String(hint))
            return true;
    }
    return false;
}

} // namespace

std::vector<TableSourcePtr> Parser::parseFromList()
{
    std::vector<TableSourcePtr> sources;
    do
        sources.push_back(parseTableSource());
    while (acceptSymbol(","));
    return sources;
}

TableSourcePtr Parser::parseTableSource()
{
    return parseJoins(parseTablePrimary());
}

bool Parser::atJoin() const
{
    // CROSS before anything but JOIN or APPLY ends the FROM; before APPLY on an old version it is an error
    return atWord("JOIN") || (atWord("INNER") && atWord("JOIN", 1))
        || (atWord("CROSS") && (atWord("JOIN", 1) || atWord("APPLY", 1)))
        || atWord("LEFT") || atWord("RIGHT") || atWord("FULL") || atApply();
}

bool Parser::atApply() const
{
    return options.serverVersion >= 9 && (atWord("CROSS") || atWord("OUTER")) && atWord("APPLY", 1);
}

TableSourcePtr Parser::parseJoins(TableSourcePtr left)
{
    while (atJoin()) {
        const Token &at = peek();
        JoinType type = JoinType::Inner;
        if (atApply()) {
            type = atWord("CROSS") ? JoinType::CrossApply : JoinType::OuterApply;
            next();
        } else if (atWord("CROSS")) {
            next();
            type = JoinType::Cross;
        } else if (atWord("LEFT") || atWord("RIGHT") || atWord("FULL")) {
            type = atWord("LEFT") ? JoinType::Left : atWord("RIGHT") ? JoinType::Right : JoinType::Full;
            next();
            acceptWord("OUTER");
        } else {
            acceptWord("INNER");
        }
        expectWord(type == JoinType::CrossApply || type == JoinType::OuterApply ? "APPLY" : "JOIN");
        auto join = std::make_shared<TableSource>();
        join->kind = TableSource::Kind::Join;
        join->line = at.line;
        join->joinType = type;
        join->left = left;
        join->right = parseTablePrimary();
        if (type != JoinType::Cross && type != JoinType::CrossApply && type != JoinType::OuterApply) {
            if (atJoin()) { // a JOIN b JOIN c ON .. ON ..: the right side is itself a join
                if (++nestingDepth > 200)
                    fail();
                join->right = parseJoins(join->right);
                --nestingDepth;
            }
            expectWord("ON");
            join->on = parseExpr();
        }
        left = join;
    }
    return left;
}

TableSourcePtr Parser::parseTablePrimary()
{
    auto source = std::make_shared<TableSource>();
    source->line = peek().line;
    if (atSymbol("(")) {
        if (atQueryStart(1)) {
            next();
            source->kind = TableSource::Kind::Derived;
            source->query = parseQuery();
            expectSymbol(")");
            source->alias = parseAlias();
            if (source->alias.isEmpty())
                fail();
            if (acceptSymbol("(")) {
                do
                    source->columnAliases << parseIdentifier();
                while (acceptSymbol(","));
                expectSymbol(")");
            }
            return source;
        }
        next();
        if (++nestingDepth > 200)
            fail();
        TableSourcePtr inner = parseTableSource();
        --nestingDepth;
        expectSymbol(")");
        return inner;
    }
    if (peek().type == TokenType::Variable) {
        source->name.name = next().value;
    } else {
        const QStringList parts = parseMultipartName();
        source->name = toObjectName(parts);
        if (atSymbol("(") && !isTableHint(peek(1))) {
            source->kind = TableSource::Kind::Function;
            next();
            if (!atSymbol(")"))
                source->arguments = parseExprList();
            expectSymbol(")");
        }
    }
    source->alias = parseAlias();
    if (atWord("WITH") && atSymbol("(", 1)) {
        next();
        source->hints = parseTableHints();
    } else if (atSymbol("(") && source->kind == TableSource::Kind::Named) {
        source->hints = parseTableHints();
    }
    return source;
}

QStringList Parser::parseTableHints()
{
    QStringList hints;
    expectSymbol("(");
    do {
        const Token &token = peek();
        if (token.type != TokenType::Identifier)
            fail();
        next();
        QString hint = token.upper;
        if (token.upper == QLatin1String("INDEX")) {
            if (acceptSymbol("=")) {
                hint += QLatin1String(" = ") + quoteIdentifier(parseIdentifier());
            } else {
                expectSymbol("(");
                QStringList names;
                do
                    names << quoteIdentifier(parseIdentifier());
                while (acceptSymbol(","));
                expectSymbol(")");
                hint += QLatin1Char('(') + names.join(QLatin1String(", ")) + QLatin1Char(')');
            }
        }
        hints << hint;
    } while (acceptSymbol(",") || !atSymbol(")")); // comma or blank separated
    expectSymbol(")");
    return hints;
}

QString Parser::parseAlias()
{
    if (acceptWord("AS")) {
        if (!atIdentifier() && !isStringToken(peek()))
            fail();
        return next().value;
    }
    if (atIdentifier())
        return next().value;
    return {};
}

} // namespace tsql::parser
