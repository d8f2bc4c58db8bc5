// CREATE [UNIQUE] [CLUSTERED|NONCLUSTERED] INDEX i ON t (cols) [INCLUDE ...]
// [WHERE ...] [WITH ...] [ON filegroup]
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseCreateIndex(bool unique, Clustering clustering)
{
    auto statement = make<CreateIndexStatement>(next());
    statement->unique = unique;
    statement->clustering = clustering;
    statement->name = parseIdentifier();
    expectWord("ON");
    statement->table = parseObjectName();
    expectSymbol("(");
    do {
        IndexColumn column;
        column.name = parseIdentifier();
        if (acceptWord("DESC"))
            column.descending = true;
        else
            acceptWord("ASC");
        statement->columns.push_back(std::move(column));
    } while (acceptSymbol(","));
    expectSymbol(")");
    if (acceptWord("INCLUDE")) {
        expectSymbol("(");
        do
            statement->includeColumns << parseIdentifier();
        while (acceptSymbol(","));
        expectSymbol(")");
    }
    if (acceptWord("WHERE"))
        statement->where = parseExpr();
    if (atWord("WITH"))
        statement->options = parseWithOptions();
    if (acceptWord("ON"))
        statement->fileGroup = parseFileGroup();
    return statement;
}

} // namespace tsql::parser
