// getScalar, execParams and setParamValue over the shared statement helpers.
#include "schemaupdate/statement_values.h"

#include "dataaccess/statement.h"
#include "foundation/statement_helpers.h"

namespace navirko {

bool setParamValue(dataaccess::StatementParameter &parameter, const QVariant &value)
{
    return SetParamFromValue(parameter, value);
}

QVariant getScalar(dataaccess::Connection &connection, const QString &text, const QVariant &values,
                   const QVariant &defaultValue)
{
    dataaccess::Statement statement(connection);
    statement.setText(text);
    BindParameterValues(statement, values);
    statement.open();
    const QVariant value = statement.next() ? statement.value(0) : QVariant();
    statement.close();
    return value.isNull() ? defaultValue : value;
}

bool execParams(dataaccess::Connection &connection, const QString &text, const QVariant &values)
{
    RunStatement(text, values, connection);
    return true;
}

} // namespace navirko
