// CREATE and ALTER: dispatch on the object kind that follows.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseCreate()
{
    next();
    if (acceptWords("OR", "ALTER"))
        return parseModule(ModuleAction::CreateOrAlter);
    if (atWord("TABLE"))
        return parseCreateTable();
    if (atWord("DATABASE"))
        return parseCreateDatabase();
    if (atWord("LOGIN"))
        return parseLogin(true, false);
    if (atWord("PROCEDURE") || atWord("PROC") || atWord("FUNCTION") || atWord("VIEW") || atWord("TRIGGER"))
        return parseModule(ModuleAction::Create);
    const bool unique = acceptWord("UNIQUE");
    Clustering clustering = Clustering::Unspecified;
    if (acceptWord("CLUSTERED"))
        clustering = Clustering::Clustered;
    else if (acceptWord("NONCLUSTERED"))
        clustering = Clustering::Nonclustered;
    if (atWord("INDEX"))
        return parseCreateIndex(unique, clustering);
    fail();
}

StatementPtr Parser::parseAlter()
{
    next();
    if (atWord("TABLE"))
        return parseAlterTable();
    if (atWord("DATABASE"))
        return parseAlterDatabase();
    if (atWord("LOGIN"))
        return parseLogin(false, true);
    if (atWord("PROCEDURE") || atWord("PROC") || atWord("FUNCTION") || atWord("VIEW") || atWord("TRIGGER"))
        return parseModule(ModuleAction::Alter);
    fail();
}

} // namespace tsql::parser
