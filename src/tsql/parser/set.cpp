// SET: session options (ON/OFF lists, LANGUAGE, DATEFORMAT, IDENTITY_INSERT,
// TRANSACTION ISOLATION LEVEL ...) and variable assignment (SET @v = ...).
#include "tsql/parser/parser_core.h"

namespace tsql::parser {
namespace {

bool isOnOffOption(const QString &upper)
{
    static const char *const names[] = {
        "ANSI_DEFAULTS", "ANSI_NULL_DFLT_OFF", "ANSI_NULL_DFLT_ON", "ANSI_NULLS", "ANSI_PADDING",
        "ANSI_WARNINGS", "ARITHABORT", "ARITHIGNORE", "CONCAT_NULL_YIELDS_NULL", "CURSOR_CLOSE_ON_COMMIT",
        "FMTONLY", "FORCEPLAN", "IMPLICIT_TRANSACTIONS", "NOCOUNT", "NOEXEC", "NUMERIC_ROUNDABORT",
        "PARSEONLY", "QUOTED_IDENTIFIER", "REMOTE_PROC_TRANSACTIONS", "SHOWPLAN_ALL", "SHOWPLAN_TEXT",
        "SHOWPLAN_XML", "STATISTICS", "XACT_ABORT", "NO_BROWSETABLE",
    };
    for (const char *name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

bool isValueOption(const QString &upper)
{
    static const char *const names[] = {
        "LANGUAGE", "DATEFORMAT", "DATEFIRST", "ROWCOUNT", "TEXTSIZE", "LOCK_TIMEOUT", "DEADLOCK_PRIORITY",
        "QUERY_GOVERNOR_COST_LIMIT", "CONTEXT_INFO",
    };
    for (const char *name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

std::optional<BinaryOp> compoundAssignment(const Token &token)
{
    static const std::pair<const char *, BinaryOp> ops[] = {
        {"+=", BinaryOp::Add}, {"-=", BinaryOp::Subtract}, {"*=", BinaryOp::Multiply},
        {"/=", BinaryOp::Divide}, {"%=", BinaryOp::Modulo}, {"&=", BinaryOp::BitAnd},
        {"|=", BinaryOp::BitOr}, {"^=", BinaryOp::BitXor},
    };
    for (const auto &[text, op] : ops) {
        if (token.isSymbol(text))
            return op;
    }
    return std::nullopt;
}

} // namespace

StatementPtr Parser::parseSet()
{
    const Token &set = next();
    if (peek().type == TokenType::Variable) {
        if (atSymbol("=", 1) && peek(2).isWord("CURSOR")) {
            auto cursor = make<DeclareCursorStatement>(set);
            cursor->name = next().value;
            next();
            next();
            cursor->variable = true;
            parseCursorDefinition(*cursor);
            return cursor;
        }
        auto statement = make<SetVariableStatement>(set);
        statement->name = next().value;
        if (const auto op = compoundAssignment(peek())) {
            next();
            statement->compound = op;
        } else {
            expectSymbol("=");
        }
        statement->value = parseScalar();
        return statement;
    }
    auto statement = make<SetOptionStatement>(set);
    const Token &first = peek();
    if (first.type != TokenType::Identifier)
        fail();
    if (first.upper == QLatin1String("IDENTITY_INSERT")) {
        next();
        statement->form = SetOptionStatement::Form::IdentityInsert;
        statement->options << first.upper;
        statement->table = parseObjectName();
        if (!atWord("ON") && !atWord("OFF"))
            fail();
        statement->on = next().upper == QLatin1String("ON");
        return statement;
    }
    if (first.upper == QLatin1String("TRANSACTION")) {
        next();
        statement->form = SetOptionStatement::Form::IsolationLevel;
        statement->options << first.upper;
        expectWord("ISOLATION");
        expectWord("LEVEL");
        if (acceptWord("READ")) {
            if (acceptWord("UNCOMMITTED"))
                statement->level = QStringLiteral("READ UNCOMMITTED");
            else if (acceptWord("COMMITTED"))
                statement->level = QStringLiteral("READ COMMITTED");
            else
                fail();
        } else if (acceptWord("REPEATABLE")) {
            expectWord("READ");
            statement->level = QStringLiteral("REPEATABLE READ");
        } else if (acceptWord("SERIALIZABLE")) {
            statement->level = QStringLiteral("SERIALIZABLE");
        } else if (acceptWord("SNAPSHOT")) {
            statement->level = QStringLiteral("SNAPSHOT");
        } else {
            fail();
        }
        return statement;
    }
    if (isValueOption(first.upper)) {
        next();
        statement->form = SetOptionStatement::Form::Value;
        statement->options << first.upper;
        const Token &value = peek();
        if (value.type == TokenType::Identifier && !value.reserved) {
            auto name = make<ColumnRef>(next());
            name->parts << value.value;
            statement->value = name;
        } else if (value.type == TokenType::QuotedIdentifier && !isStringToken(value)) {
            auto name = make<ColumnRef>(next());
            name->parts << value.value;
            statement->value = name;
        } else {
            statement->value = parseUnary();
        }
        return statement;
    }
    statement->form = SetOptionStatement::Form::OnOff;
    do {
        const Token &option = peek();
        if (option.type != TokenType::Identifier || !isOnOffOption(option.upper))
            fail();
        next();
        statement->options << option.upper;
        if (option.upper == QLatin1String("STATISTICS")) {
            const Token &what = next(); // IO, TIME, PROFILE, XML
            if (what.type != TokenType::Identifier)
                failAt(what);
            statement->options.last() += QLatin1Char(' ') + what.upper;
        }
    } while (acceptSymbol(","));
    if (!atWord("ON") && !atWord("OFF"))
        fail();
    statement->on = next().upper == QLatin1String("ON");
    if (statement->options.contains(QLatin1String("QUOTED_IDENTIFIER")))
        options.quotedIdentifier = statement->on;
    return statement;
}

} // namespace tsql::parser
