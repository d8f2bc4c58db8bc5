// ODBC connection strings for SQL Server with the best installed driver.
#pragma once

#include <QString>
#include <QStringList>

namespace dataaccess {

// Names of the installed ODBC drivers (unixODBC's list, or the Windows registry's).
QStringList installedOdbcDrivers();

// The driver to use: "ODBC Driver 18 for SQL Server", 17, "SQL Server", then
// FreeTDS; empty when none of them is installed.
QString chooseOdbcDriver(const QStringList &installed);

// Connection string for server, database and login on that driver; values
// are braced so that ';' and '}' in a password survive. FreeTDS gets
// TDS_Version=7.4 and ClientCharset=UTF-8.
QString odbcConnectionString(const QString &driver, const QString &server, const QString &database,
                             const QString &user, const QString &password);

} // namespace dataaccess
