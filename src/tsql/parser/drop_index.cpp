// DROP INDEX t.i [, ...] and DROP INDEX i ON t [, ...]
#include "tsql/parser/parser_core.h"

#include "tsql/runtime/errors.h"

namespace tsql::parser {

StatementPtr Parser::parseDropIndex()
{
    auto statement = make<DropIndexStatement>(next());
    statement->ifExists = acceptWords("IF", "EXISTS");
    do {
        DropIndexStatement::Target target;
        QStringList parts = parseMultipartName();
        if (acceptWord("ON")) {
            if (parts.size() != 1)
                failAt(previous());
            target.index = parts.first();
            target.table = parseObjectName();
            target.onForm = true;
        } else {
            if (parts.size() < 2) {
                Error error = errors::dropIndexNeedsTable();
                error.message().line = previous().line;
                throw error;
            }
            target.index = parts.takeLast();
            target.table = toObjectName(parts);
            if (target.table.name.isEmpty())
                failAt(previous());
        }
        statement->indexes.push_back(std::move(target));
    } while (acceptSymbol(","));
    return statement;
}

} // namespace tsql::parser
