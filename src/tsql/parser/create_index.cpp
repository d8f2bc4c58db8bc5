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
    statement->columns = parseIndexColumns();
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

std::vector<IndexColumn> Parser::parseIndexColumns()
{
    std::vector<IndexColumn> columns;
    expectSymbol("(");
    do {
        IndexColumn column;
        column.name = parseIdentifier();
        column.descending = parseDescending();
        columns.push_back(std::move(column));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return columns;
}

} // namespace tsql::parser
