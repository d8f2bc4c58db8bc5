// Stored procedure calls run as EXEC batches on a statement.
#include "dataaccess/stored_procedure.h"

#include "dataaccess/procedure_call_text.h"

namespace dataaccess {

StoredProcedure::StoredProcedure(Connection &connection, const QString &callText)
    : m_statement(connection)
{
    m_statement.setText(procedureCallToExec(callText));
}

} // namespace dataaccess
