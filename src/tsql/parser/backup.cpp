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
        do
            statement->options.push_back(parseOptionSetting(true));
        while (acceptSymbol(","));
    }
    return statement;
}

} // namespace tsql::parser
