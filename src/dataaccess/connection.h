// A database connection chosen by server name: the embedded engine for
// "embedded" / "embedded:PATH", SQL Server through QODBC for every other name.
// No login prompt: the login comes from the settings.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace dataaccess {

struct ConnectionSettings {
    QString server;        // "embedded", "embedded:PATH" or a SQL Server name
    QString database = QStringLiteral("master");
    QString user;
    QString password;
    QString programFolder; // base of embedded data folders; empty: the program's folder
    // SQL Server only (0: the driver's default): seconds to wait for the
    // login, and for any request on the connection.
    int loginTimeoutSeconds = 0;
    int queryTimeoutSeconds = 0;
    // Embedded only, used when the data folder is created by this connect:
    QString newFolderSaPassword;
    int newFolderServerVersion = 16;
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Closes a previous connection, then connects with these settings.
    // Throws DataAccessError with the server's or driver's text.
    void open(const ConnectionSettings &settings);
    void close();
    bool isOpen() const;
    bool isEmbedded() const { return m_embedded; }
    const ConnectionSettings &settings() const { return m_settings; }

    // The Qt connection statements run on (valid while this object lives).
    QSqlDatabase database() const;

    // Throw DataAccessError when the server refuses.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

private:
    QString m_name;
    ConnectionSettings m_settings;
    bool m_embedded = false;
    bool m_inTransaction = false;
};

} // namespace dataaccess
