// BACKUP LOG db [TO DISK = '...'] [WITH options]
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseBackup()
{
    auto statement = make<BackupLogStatement>(next());
    expectWord("LOG");
    if (peek().type == TokenType::Variable) {
        statement->database = parsePrimary();
    } else {
        auto name = make<ColumnRef>(peek());
        name->parts << parseIdentifier();
        statement->database = name;
    }
    if (acceptWord("TO")) {
        expectWord("DISK");
        expectSymbol("=");
        statement->toDisk = parsePrimary();
    }
    if (acceptWord("WITH")) {
        do {
            const Token &name = next();
            if (name.type != TokenType::Identifier)
                failAt(name);
            OptionSetting option;
            option.name = name.upper;
            if (acceptSymbol("=")) {
                const Token &value = next();
                if (value.type == TokenType::Identifier)
                    option.value = value.upper;
                else if (value.type == TokenType::Integer)
                    option.value = value.value;
                else if (isStringToken(value))
                    option.value = value.text;
                else
                    failAt(value);
            }
            statement->options.push_back(std::move(option));
        } while (acceptSymbol(","));
    }
    return statement;
}

} // namespace tsql::parser
