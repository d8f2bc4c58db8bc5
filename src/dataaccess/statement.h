// A statement on a connection with named ":name" parameters. On the embedded
// engine the text goes as written; on ODBC the markers become "?".
#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace dataaccess {

class Connection;

// One named parameter; a null value goes to the server as NULL.
struct StatementParameter {
    QString name;
    QVariant value;
};

class Statement {
public:
    explicit Statement(Connection &connection);

    // Sets the text and rebuilds the parameter list (one entry per distinct
    // name, in order of first use; values reset to null).
    void setText(const QString &text);
    QString text() const { return m_text; }

    int parameterCount() const { return int(m_parameters.size()); }
    StatementParameter &parameter(int index);
    // Throws DataAccessError when the text has no parameter of that name.
    StatementParameter &parameter(const QString &name);

    // Runs the text as one batch. Throws DataAccessError with the server's text.
    void execute();
    // Runs the text and moves to its first result set with columns (a batch
    // that begins with USE first yields an empty result). Rows are then read
    // with next(); no result set means no row.
    void open();
    bool next();
    QVariant value(const QString &field) const;
    QVariant value(int field) const;
    QSqlRecord record() const;
    // Rows changed by the last data change of the batch, -1 when unknown.
    int rowsAffected() const;
    void close();

private:
    Connection &m_connection;
    QString m_text;
    std::vector<StatementParameter> m_parameters;
    QSqlQuery m_query;
};

} // namespace dataaccess
