// The error every data access operation raises: the server's (or driver's)
// text and, when the server gave one, its message number.
#pragma once

#include <QSqlError>
#include <QString>

#include <stdexcept>

namespace dataaccess {

class DataAccessError : public std::runtime_error {
public:
    explicit DataAccessError(const QString &text, int number = 0);
    explicit DataAccessError(const QSqlError &error);

    QString text() const { return m_text; }
    int number() const { return m_number; } // 0 when not a server message

private:
    QString m_text;
    int m_number;
};

} // namespace dataaccess
