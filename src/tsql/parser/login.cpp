// CREATE LOGIN and ALTER LOGIN (DROP LOGIN is in drop.cpp).
#include "tsql/parser/parser_core.h"

namespace tsql::parser {
namespace {

// value of NAME = value in a login's WITH list: a name, a string or ON/OFF.
QString optionValue(Parser &parser)
{
    const Token &value = parser.next();
    switch (value.type) {
    case TokenType::Identifier:
        return value.reserved ? value.upper : value.value;
    case TokenType::QuotedIdentifier:
    case TokenType::String:
    case TokenType::NString:
        return value.value;
    case TokenType::Integer:
        return value.value;
    default:
        parser.failAt(value);
    }
}

} // namespace

StatementPtr Parser::parseLogin(bool create, bool alter)
{
    Q_ASSERT(create != alter);
    const Token &login = next();
    if (create) {
        auto statement = make<CreateLoginStatement>(login);
        statement->name = parseIdentifier();
        if (acceptWord("FROM")) {
            expectWord("WINDOWS");
            statement->fromWindows = true;
            if (!acceptWord("WITH"))
                return statement;
        } else {
            expectWord("WITH");
            expectWord("PASSWORD");
            expectSymbol("=");
            statement->password = parsePrimary();
            acceptWord("HASHED");
            statement->mustChange = acceptWord("MUST_CHANGE");
            if (!acceptSymbol(","))
                return statement;
        }
        do {
            const Token &name = next();
            if (name.type != TokenType::Identifier)
                failAt(name);
            expectSymbol("=");
            statement->options.push_back({name.upper, optionValue(*this)});
        } while (acceptSymbol(","));
        return statement;
    }
    auto statement = make<AlterLoginStatement>(login);
    statement->name = parseIdentifier();
    if (acceptWord("ENABLE")) {
        statement->action = AlterLoginStatement::Action::Enable;
        return statement;
    }
    if (acceptWord("DISABLE")) {
        statement->action = AlterLoginStatement::Action::Disable;
        return statement;
    }
    expectWord("WITH");
    do {
        const Token &name = next();
        if (name.type != TokenType::Identifier)
            failAt(name);
        expectSymbol("=");
        if (name.upper == QLatin1String("PASSWORD")) {
            statement->password = parsePrimary();
            acceptWord("HASHED");
            if (acceptWord("OLD_PASSWORD")) {
                expectSymbol("=");
                statement->oldPassword = parsePrimary();
            }
            while (atWord("MUST_CHANGE") || atWord("UNLOCK"))
                next();
        } else {
            statement->options.push_back({name.upper, optionValue(*this)});
        }
    } while (acceptSymbol(","));
    return statement;
}

} // namespace tsql::parser
