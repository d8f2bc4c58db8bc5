#pragma once
// Helpers of the login provisioning unit: assigning a variant to a statement
// parameter, and running one statement with parameter values.
#include <QString>
#include <QVariant>

namespace dataaccess {
class Connection;
class Statement;
struct StatementParameter;
} // namespace dataaccess

namespace navirko {

// Null (or invalid) value: leaves the parameter untouched and returns false.
// Otherwise stores the value by its type: signed integers and 8/16/32-bit
// unsigned integers as an integer, float and double as a float, a date as a
// date-time, an 8-bit string as text; any other type as it comes. Returns true.
bool SetParamFromValue(dataaccess::StatementParameter &parameter, const QVariant &value);

// Binds values to the statement's parameters: null binds nothing, one value
// the first parameter, a QVariantList element i parameter i (elements beyond
// the parameters are ignored).
void BindParameterValues(dataaccess::Statement &statement, const QVariant &values);

// Runs `text` once on the connection. `values` is null, one value (for the
// first parameter) or a QVariantList (element i for parameter i; elements
// beyond the parameters are ignored). Throws dataaccess::DataAccessError.
void RunStatement(const QString &text, const QVariant &values, dataaccess::Connection &connection);

} // namespace navirko
