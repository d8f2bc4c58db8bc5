// BEGIN TRAN[SACTION], COMMIT, ROLLBACK and SAVE TRAN[SACTION].
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

StatementPtr Parser::parseTransaction()
{
    auto statement = make<TransactionStatement>(peek());
    const QString verb = next().upper;
    if (verb == QLatin1String("BEGIN"))
        statement->action = TransactionStatement::Action::Begin;
    else if (verb == QLatin1String("COMMIT"))
        statement->action = TransactionStatement::Action::Commit;
    else if (verb == QLatin1String("ROLLBACK"))
        statement->action = TransactionStatement::Action::Rollback;
    else
        statement->action = TransactionStatement::Action::Save;
    if (statement->action == TransactionStatement::Action::Begin)
        acceptWord("DISTRIBUTED");
    if (acceptWord("TRAN") || acceptWord("TRANSACTION")) {
        if (peek().type == TokenType::Variable)
            statement->name = next().value;
        else if (atIdentifier())
            statement->name = parseIdentifier();
        if (statement->action == TransactionStatement::Action::Begin && acceptWords("WITH", "MARK")) {
            if (isStringToken(peek()))
                next();
        }
    } else if (statement->action == TransactionStatement::Action::Begin
               || statement->action == TransactionStatement::Action::Save) {
        fail();
    } else {
        acceptWord("WORK");
    }
    return statement;
}

} // namespace tsql::parser
