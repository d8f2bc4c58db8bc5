#pragma once
// One-value queries and parameterised statements on the company database.
#include <QVariant>

namespace dataaccess {
class Connection;
struct StatementParameter;
} // namespace dataaccess

namespace navirko {

// Binds value to parameter by its kind; a null value leaves the parameter
// as it is and gives false.
bool setParamValue(dataaccess::StatementParameter &parameter, const QVariant &value);

// The first column of the first row of text run with values bound (a list
// binds element i to parameter i, a single value the first parameter),
// or defaultValue when that is NULL or there is no row. Errors propagate.
QVariant getScalar(dataaccess::Connection &connection, const QString &text, const QVariant &values,
                   const QVariant &defaultValue);

// Runs text with values bound as getScalar does. Always true; errors propagate.
bool execParams(dataaccess::Connection &connection, const QString &text, const QVariant &values);

} // namespace navirko
