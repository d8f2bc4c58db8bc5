// SetParamFromValue and RunStatement on the data access layer's statements.
#include "foundation/statement_helpers.h"

#include "dataaccess/statement.h"

#include <QDateTime>

namespace navirko {

bool SetParamFromValue(dataaccess::StatementParameter &parameter, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
        parameter.value = value.toLongLong();
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        parameter.value = value.toDouble();
        break;
    case QMetaType::QDate:
        parameter.value = QDateTime(value.toDate(), QTime(0, 0));
        break;
    case QMetaType::QDateTime:
        parameter.value = value.toDateTime();
        break;
    case QMetaType::QByteArray:
        parameter.value = QString::fromLocal8Bit(value.toByteArray());
        break;
    default:
        parameter.value = value;
        break;
    }
    return true;
}

void BindParameterValues(dataaccess::Statement &statement, const QVariant &values)
{
    const int count = statement.parameterCount();
    if (values.typeId() == QMetaType::QVariantList) {
        const QVariantList list = values.toList();
        for (int i = 0; i < list.size() && i < count; ++i)
            SetParamFromValue(statement.parameter(i), list[i]);
    } else if (count > 0) {
        SetParamFromValue(statement.parameter(0), values);
    }
}

void RunStatement(const QString &text, const QVariant &values, dataaccess::Connection &connection)
{
    dataaccess::Statement statement(connection);
    statement.setText(text);
    BindParameterValues(statement, values);
    statement.execute();
}

} // namespace navirko
