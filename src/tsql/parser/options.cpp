// Option lists of DDL statements: WITH (a = b, ...) of tables and indexes,
// BACKUP's WITH and ALTER DATABASE ... SET values.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

std::vector<OptionSetting> Parser::parseWithOptions()
{
    expectWord("WITH");
    std::vector<OptionSetting> options;
    const bool parenthesised = acceptSymbol("(");
    do
        options.push_back(parseOptionSetting(false));
    while (acceptSymbol(","));
    if (parenthesised)
        expectSymbol(")");
    return options;
}

OptionSetting Parser::parseOptionSetting(bool stringValues)
{
    const Token &name = next();
    if (name.type != TokenType::Identifier)
        failAt(name);
    OptionSetting option;
    option.name = name.upper;
    if (acceptSymbol("="))
        option.value = parseOptionValue(stringValues);
    return option;
}

QString Parser::parseOptionValue(bool stringValues)
{
    const Token &value = next();
    if (value.type == TokenType::Identifier)
        return value.upper;
    if (value.type == TokenType::Integer)
        return value.value;
    if (stringValues && isStringToken(value))
        return value.text;
    failAt(value);
}

} // namespace tsql::parser
