// FirmalarCursor: the companies of the registry in name and year order.
#include "schemaupdate/firmalar_cursor.h"

#include "dataaccess/statement.h"

namespace navirko {

void FirmalarCursor::open(dataaccess::Connection &registry)
{
    close();
    dataaccess::Statement query(registry);
    query.setText(QStringLiteral("SELECT * FROM FIRMALAR ORDER BY FIRMA_ADI, YILI"));
    query.open();
    while (query.next())
        m_rows.push_back(query.record());
    query.close();
    m_open = true;
}

void FirmalarCursor::close()
{
    m_rows.clear();
    m_row = 0;
    m_open = false;
}

void FirmalarCursor::next()
{
    if (!eof())
        ++m_row;
}

void FirmalarCursor::moveTo(int row)
{
    m_row = row < 0 || row > rowCount() ? rowCount() : row;
}

bool FirmalarCursor::locate(const QString &field, const QVariant &value)
{
    const QString wanted = value.toString();
    for (int i = 0; i < rowCount(); ++i) {
        if (m_rows[size_t(i)].value(field).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            m_row = i;
            return true;
        }
    }
    return false;
}

QVariant FirmalarCursor::value(const QString &field) const
{
    return eof() ? QVariant() : m_rows[size_t(m_row)].value(field);
}

QStringList FirmalarCursor::column(const QString &field) const
{
    QStringList values;
    for (const QSqlRecord &record : m_rows)
        values << record.value(field).toString();
    return values;
}

} // namespace navirko
