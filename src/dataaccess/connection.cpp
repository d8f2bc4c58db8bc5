// Opening a connection on the embedded driver or QODBC, and its transactions.
#include "dataaccess/connection.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/odbc_connection_string.h"
#include "tsql/driver/connect_options.h"
#include "tsql/driver/data_folder.h"
#include "tsql/driver/register_driver.h"

#include <QAtomicInt>
#include <QSqlError>

namespace dataaccess {

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("navirko-connection-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

Connection::Connection() : m_name(nextConnectionName()) {}

Connection::~Connection()
{
    close();
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::open(const ConnectionSettings &settings)
{
    close();
    QSqlDatabase::removeDatabase(m_name);
    m_settings = settings;
    m_embedded = tsql::isEmbeddedServerName(settings.server);

    QSqlDatabase db;
    if (m_embedded) {
        tsql::registerQtDriver();
        db = QSqlDatabase::addDatabase(tsql::qtDriverName, m_name);
        db.setDatabaseName(settings.server);
        QString options = QStringLiteral("DATABASE=") + tsql::quoteConnectOptionValue(settings.database);
        if (!settings.programFolder.isEmpty())
            options += QStringLiteral(";PROGRAM_DIR=") + tsql::quoteConnectOptionValue(settings.programFolder);
        if (!settings.newFolderSaPassword.isEmpty())
            options += QStringLiteral(";SA_PASSWORD=") + tsql::quoteConnectOptionValue(settings.newFolderSaPassword);
        options += QStringLiteral(";SERVER_VERSION=%1").arg(settings.newFolderServerVersion);
        db.setConnectOptions(options);
        db.setUserName(settings.user);
        db.setPassword(settings.password);
    } else {
        const QString driver = chooseOdbcDriver(installedOdbcDrivers());
        if (driver.isEmpty())
            throw DataAccessError(QStringLiteral("No ODBC driver for SQL Server is installed."));
        db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        // The login is in the connection string, braced; QODBC would append it unbraced.
        db.setDatabaseName(odbcConnectionString(driver, settings.server, settings.database,
                                                settings.user, settings.password));
        QStringList options;
        if (settings.loginTimeoutSeconds > 0)
            options << QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(settings.loginTimeoutSeconds);
        if (settings.queryTimeoutSeconds > 0)
            options << QStringLiteral("SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(settings.queryTimeoutSeconds);
        db.setConnectOptions(options.join(u';'));
    }
    if (!db.open())
        throw DataAccessError(db.lastError());
}

void Connection::close()
{
    m_inTransaction = false;
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::database(m_name, false).close();
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void Connection::beginTransaction()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        throw DataAccessError(db.lastError());
    m_inTransaction = true;
}

void Connection::commit()
{
    QSqlDatabase db = database();
    m_inTransaction = false;
    if (!db.commit())
        throw DataAccessError(db.lastError());
}

void Connection::rollback()
{
    QSqlDatabase db = database();
    m_inTransaction = false;
    if (!db.rollback())
        throw DataAccessError(db.lastError());
}

} // namespace dataaccess
