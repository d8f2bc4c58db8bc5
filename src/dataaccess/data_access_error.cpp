// Data access errors built from QSqlError.
#include "dataaccess/data_access_error.h"

namespace dataaccess {

DataAccessError::DataAccessError(const QString &text, int number)
    : std::runtime_error(text.toStdString()), m_text(text), m_number(number)
{
}

DataAccessError::DataAccessError(const QSqlError &error)
    : DataAccessError(error.text().trimmed(), error.nativeErrorCode().toInt())
{
}

} // namespace dataaccess
