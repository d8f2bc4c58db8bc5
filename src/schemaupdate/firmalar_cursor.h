#pragma once
// FIRMALAR of the registry database read in the order of company name and
// year, with a current row that runs and steps move over.
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace dataaccess {
class Connection;
}

namespace navirko {

class FirmalarCursor {
public:
    // Reads every row of FIRMALAR ordered by FIRMA_ADI, YILI; the first row
    // becomes current. Throws DataAccessError (208 without the table).
    void open(dataaccess::Connection &registry);
    void close();
    bool isOpen() const { return m_open; }

    int rowCount() const { return int(m_rows.size()); }
    // Current row, rowCount() once past the last.
    int row() const { return m_row; }
    void first() { m_row = 0; }
    void next();
    bool eof() const { return m_row >= rowCount(); }
    // Makes row current; a row outside the table means past the last.
    void moveTo(int row);
    // Makes the first row whose field equals value (text compared without
    // letter case) current; false and unmoved when there is none.
    bool locate(const QString &field, const QVariant &value);

    // Field of the current row; null past the last row or for an unknown field.
    QVariant value(const QString &field) const;
    QString text(const QString &field) const { return value(field).toString(); }
    // The field of every row, in order.
    QStringList column(const QString &field) const;

private:
    bool m_open = false;
    std::vector<QSqlRecord> m_rows;
    int m_row = 0;
};

} // namespace navirko
