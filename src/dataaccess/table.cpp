// Table objects: reading a table by name, appending and editing rows, posting.
#include "dataaccess/table.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/sql_quoting.h"
#include "dataaccess/statement.h"

#include <QFile>

#include <algorithm>

namespace dataaccess {

Table::Table(Connection &connection, const QString &name) : m_connection(connection), m_name(name) {}

Table::~Table()
{
    try {
        close();
    } catch (const DataAccessError &e) {
        qWarning("Closing table %s: %s", qPrintable(m_name), e.what());
    }
}

void Table::open(Lock lock)
{
    close();
    m_fields = readFieldInfo(m_connection, m_name);
    m_row = 0;
    if (lock == Lock::Pessimistic && !m_connection.inTransaction()) {
        m_connection.beginTransaction();
        m_ownTransaction = true;
    }
    QString select = QStringLiteral("SELECT * FROM ") + SqlIdentifier(m_name);
    if (lock == Lock::Pessimistic && !m_connection.isEmbedded())
        select += QStringLiteral(" WITH (UPDLOCK)");
    Statement query(m_connection);
    query.setText(select);
    try {
        query.open();
    } catch (const DataAccessError &) {
        endOwnTransaction(false);
        throw;
    }
    const QSqlRecord record = query.record();
    std::vector<int> columns;
    for (const auto &f : m_fields)
        columns.push_back(record.indexOf(f.name));
    while (query.next()) {
        std::vector<QVariant> row;
        for (int column : columns)
            row.push_back(column < 0 ? QVariant() : query.value(column));
        m_rows.push_back(std::move(row));
    }
    m_open = true;
}

void Table::close()
{
    cancel();
    endOwnTransaction(false);
    m_rows.clear();
    m_fields.clear();
    m_open = false;
}

void Table::endOwnTransaction(bool commit)
{
    if (!m_ownTransaction)
        return;
    m_ownTransaction = false;
    if (commit)
        m_connection.commit();
    else
        m_connection.rollback();
}

const FieldInfo *Table::field(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &m_fields[size_t(i)];
}

int Table::indexOf(const QString &field) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void Table::append()
{
    if (!m_open)
        throw DataAccessError(QStringLiteral("Table '%1' is not open.").arg(m_name));
    m_state = State::Insert;
    m_buffer.assign(m_fields.size(), QVariant());
    m_assigned.assign(m_fields.size(), false);
}

void Table::edit(int row)
{
    if (row < 0 || row >= rowCount())
        throw DataAccessError(QStringLiteral("Table '%1' has no row %2.").arg(m_name).arg(row));
    m_state = State::Edit;
    m_row = row;
    m_buffer = m_rows[size_t(row)];
    m_assigned.assign(m_fields.size(), false);
}

void Table::requireChanging() const
{
    if (m_state == State::Browse)
        throw DataAccessError(QStringLiteral("Table '%1' is not in append or edit.").arg(m_name));
}

void Table::setValue(const QString &field, const QVariant &value)
{
    requireChanging();
    const int i = indexOf(field);
    if (i < 0)
        throw DataAccessError(QStringLiteral("Field '%1' not found.").arg(field));
    m_buffer[size_t(i)] = cutToWidth(m_fields[size_t(i)], value);
    m_assigned[size_t(i)] = true;
}

QVariant Table::value(const QString &field) const
{
    if (m_state != State::Browse) {
        const int i = indexOf(field);
        if (i < 0)
            throw DataAccessError(QStringLiteral("Field '%1' not found.").arg(field));
        return m_buffer[size_t(i)];
    }
    return value(m_row, field);
}

QVariant Table::value(int row, const QString &field) const
{
    const int i = indexOf(field);
    if (i < 0)
        throw DataAccessError(QStringLiteral("Field '%1' not found.").arg(field));
    if (row < 0 || row >= rowCount())
        throw DataAccessError(QStringLiteral("Table '%1' has no row %2.").arg(m_name).arg(row));
    return m_rows[size_t(row)][size_t(i)];
}

void Table::loadBlobFromFile(const QString &field, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataAccessError(QStringLiteral("Cannot read file '%1': %2").arg(path, file.errorString()));
    setValue(field, file.readAll());
}

void Table::saveBlobToFile(const QString &field, const QString &path) const
{
    const QByteArray data = value(field).toByteArray();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()
        || !file.flush())
        throw DataAccessError(QStringLiteral("Cannot write file '%1': %2").arg(path, file.errorString()));
}

void Table::post()
{
    requireChanging();
    Statement statement(m_connection);
    QStringList names;
    QStringList values;
    std::vector<QVariant> bound;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_assigned[i] || m_fields[i].identity)
            continue;
        names << SqlIdentifier(m_fields[i].name);
        values << QStringLiteral(":v%1").arg(bound.size());
        bound.push_back(m_buffer[i]);
    }
    if (m_state == State::Insert) {
        statement.setText(names.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(SqlIdentifier(m_name))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(SqlIdentifier(m_name), names.join(u','), values.join(u',')));
    } else {
        if (names.isEmpty()) {
            m_state = State::Browse;
            endOwnTransaction(true);
            return;
        }
        QStringList sets;
        for (int i = 0; i < names.size(); ++i)
            sets << names[i] + u'=' + values[i];
        const auto &original = m_rows[size_t(m_row)];
        auto identity = std::find_if(m_fields.begin(), m_fields.end(), [](const FieldInfo &f) { return f.identity; });
        QStringList where;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const bool key = identity != m_fields.end() ? m_fields[i].identity : m_fields[i].isComparable();
            if (!key)
                continue;
            if (original[i].isNull()) {
                where << SqlIdentifier(m_fields[i].name) + QStringLiteral(" IS NULL");
            } else {
                where << QStringLiteral("%1=:k%2").arg(SqlIdentifier(m_fields[i].name)).arg(bound.size());
                bound.push_back(original[i]);
            }
        }
        statement.setText(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                              .arg(SqlIdentifier(m_name), sets.join(u','), where.join(QStringLiteral(" AND "))));
    }
    for (int i = 0; i < statement.parameterCount(); ++i)
        statement.parameter(i).value = bound[size_t(i)];
    statement.execute();
    if (m_state == State::Edit && statement.rowsAffected() == 0)
        throw DataAccessError(QStringLiteral("Row of table '%1' not found for update.").arg(m_name));

    if (m_state == State::Insert) {
        m_rows.push_back(m_buffer);
        m_row = rowCount() - 1;
    } else {
        m_rows[size_t(m_row)] = m_buffer;
    }
    m_state = State::Browse;
    endOwnTransaction(true);
}

void Table::cancel()
{
    m_state = State::Browse;
    m_buffer.clear();
    m_assigned.clear();
}

} // namespace dataaccess
