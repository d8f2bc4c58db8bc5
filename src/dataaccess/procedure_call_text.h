// ODBC procedure call texts "{:RETURN_VALUE = CALL name;1 (:a, :b)}" as the
// EXEC batch "EXEC name @a = :a, @b = :b" that both servers run.
#pragma once

#include <QString>

namespace dataaccess {

// The return value and the group number (";1") are dropped. Throws
// DataAccessError when the text is not a call of that form.
QString procedureCallToExec(const QString &callText);

} // namespace dataaccess
