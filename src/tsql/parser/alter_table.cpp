// ALTER TABLE: ADD, ALTER COLUMN, DROP, CHECK/NOCHECK CONSTRAINT,
// ENABLE/DISABLE TRIGGER, SET (LOCK_ESCALATION = …) from SQL Server 2008 on.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseAlterTable()
{
    auto statement = make<AlterTableStatement>(next());
    statement->table = parseObjectName();
    if (atWord("WITH") && (atWord("CHECK", 1) || atWord("NOCHECK", 1))) {
        next();
        statement->withCheck = next().upper == QLatin1String("CHECK") ? AlterTableStatement::Check::Check
                                                                      : AlterTableStatement::Check::NoCheck;
    }
    auto nameListOrAll = [this](QStringList &names) {
        if (acceptWord("ALL"))
            return;
        do
            names << parseIdentifier();
        while (acceptSymbol(","));
    };
    if (acceptWord("ADD")) {
        statement->action = AlterTableStatement::Action::Add;
        parseTableElements(statement->columns, statement->constraints);
        if (statement->columns.empty() && statement->constraints.empty())
            fail();
    } else if (atWord("CHECK") || atWord("NOCHECK")) {
        statement->action = AlterTableStatement::Action::CheckConstraints;
        statement->enableConstraints = next().upper == QLatin1String("CHECK");
        expectWord("CONSTRAINT");
        nameListOrAll(statement->names);
    } else if (atWord("ENABLE") || atWord("DISABLE")) {
        statement->action = next().upper == QLatin1String("ENABLE") ? AlterTableStatement::Action::EnableTrigger
                                                                    : AlterTableStatement::Action::DisableTrigger;
        expectWord("TRIGGER");
        nameListOrAll(statement->names);
    } else if (statement->withCheck != AlterTableStatement::Check::Unspecified) {
        fail();
    } else if (acceptWord("ALTER")) {
        statement->action = AlterTableStatement::Action::AlterColumn;
        expectWord("COLUMN");
        statement->columns.push_back(parseColumnDef(true));
    } else if (acceptWord("DROP")) {
        statement->action = AlterTableStatement::Action::Drop;
        bool column = false;
        do {
            if (acceptWord("COLUMN"))
                column = true;
            else if (acceptWord("CONSTRAINT"))
                column = false;
            acceptWords("IF", "EXISTS");
            AlterTableStatement::DropItem item;
            item.column = column;
            item.name = parseIdentifier();
            statement->drops.push_back(std::move(item));
        } while (acceptSymbol(","));
    } else if (options.serverVersion >= 10 && acceptWord("SET")) {
        statement->action = AlterTableStatement::Action::LockEscalation;
        expectSymbol("(");
        expectWord("LOCK_ESCALATION");
        expectSymbol("=");
        if (!atWord("TABLE") && !atWord("AUTO") && !atWord("DISABLE"))
            fail();
        statement->lockEscalation = next().upper;
        expectSymbol(")");
    } else {
        fail();
    }
    return statement;
}

} // namespace tsql::parser
