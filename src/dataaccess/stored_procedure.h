// A stored procedure call given as an ODBC call text
// "{:RETURN_VALUE = CALL name;1 (:a, :b)}", run as "EXEC name @a = :a, @b = :b".
#pragma once

#include "dataaccess/statement.h"

namespace dataaccess {

class StoredProcedure {
public:
    // Throws DataAccessError when the call text is not of that form.
    // Parameters never assigned go to the server as NULL.
    StoredProcedure(Connection &connection, const QString &callText);

    StatementParameter &parameter(const QString &name) { return m_statement.parameter(name); }
    // Throws DataAccessError with the server's text.
    void execute() { m_statement.execute(); }

private:
    Statement m_statement;
};

} // namespace dataaccess
