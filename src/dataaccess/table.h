// A table opened by name: its fields, its rows, appending a row or editing
// one, and posting the change back. Text is cut to the column's width.
#pragma once

#include "dataaccess/field_info.h"

#include <QVariant>

#include <vector>

namespace dataaccess {

class Connection;

class Table {
public:
    enum class Lock {
        Optimistic,
        // Reads the rows inside a transaction of its own (when the connection
        // has none) with UPDLOCK on SQL Server; post() commits it, close() and
        // cancel() roll it back.
        Pessimistic,
    };

    Table(Connection &connection, const QString &name);
    ~Table();

    // Reads the field definitions and every row. Throws DataAccessError.
    void open(Lock lock = Lock::Optimistic);
    void close();
    bool isOpen() const { return m_open; }

    const std::vector<FieldInfo> &fields() const { return m_fields; }
    const FieldInfo *field(const QString &name) const; // nullptr when missing
    int rowCount() const { return int(m_rows.size()); }

    // A new row (every value null) becomes the current row.
    void append();
    // Row `row` becomes the current row, open for changes.
    void edit(int row = 0);
    // Throws DataAccessError for an unknown field or outside append/edit.
    void setValue(const QString &field, const QVariant &value);
    // Value of the current row (the edited one, or `row` of the read rows).
    QVariant value(const QString &field) const;
    QVariant value(int row, const QString &field) const;

    // Blob field of the current row from / into a file; throw DataAccessError
    // naming the file when it cannot be read or written.
    void loadBlobFromFile(const QString &field, const QString &path);
    void saveBlobToFile(const QString &field, const QString &path) const;

    // Writes the appended or edited row (INSERT of the assigned fields, or
    // UPDATE located by the identity column, else by every comparable field).
    // On failure the row stays open for changes and the error is thrown.
    void post();
    void cancel();

private:
    enum class State { Browse, Insert, Edit };
    int indexOf(const QString &field) const;
    void requireChanging() const;
    void endOwnTransaction(bool commit);

    Connection &m_connection;
    QString m_name;
    bool m_open = false;
    bool m_ownTransaction = false;
    std::vector<FieldInfo> m_fields;
    std::vector<std::vector<QVariant>> m_rows;
    State m_state = State::Browse;
    int m_row = 0;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_assigned;
};

} // namespace dataaccess
