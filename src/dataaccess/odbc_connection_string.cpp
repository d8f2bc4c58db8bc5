// Choice of the SQL Server ODBC driver and the connection string for it.
#include "dataaccess/odbc_connection_string.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

namespace dataaccess {

namespace {

QString braced(const QString &value)
{
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

bool isFreeTds(const QString &driver)
{
    return driver.contains(QStringLiteral("FreeTDS"), Qt::CaseInsensitive);
}

} // namespace

QStringList installedOdbcDrivers()
{
#ifdef Q_OS_WIN
    QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC Drivers"),
                       QSettings::NativeFormat);
    return registry.childKeys();
#else
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d")});
    if (!odbcinst.waitForFinished() || odbcinst.exitCode() != 0)
        return {};
    QStringList drivers;
    static const QRegularExpression section(QStringLiteral("^\\[(.+)\\]\\s*$"));
    for (const QString &line : QString::fromLocal8Bit(odbcinst.readAllStandardOutput()).split(u'\n')) {
        const auto match = section.match(line.trimmed());
        if (match.hasMatch())
            drivers << match.captured(1);
    }
    return drivers;
#endif
}

QString chooseOdbcDriver(const QStringList &installed)
{
    for (const char *preferred : {"ODBC Driver 18 for SQL Server", "ODBC Driver 17 for SQL Server", "SQL Server"})
        if (installed.contains(QLatin1String(preferred), Qt::CaseInsensitive))
            return QLatin1String(preferred);
    for (const QString &driver : installed)
        if (isFreeTds(driver))
            return driver;
    return {};
}

QString odbcConnectionString(const QString &driver, const QString &server, const QString &database,
                             const QString &user, const QString &password)
{
    QString host = server;
    if (isFreeTds(driver) && (host == u"." || host.compare(u"(local)", Qt::CaseInsensitive) == 0))
        host = QStringLiteral("localhost");
    QString text = QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;")
                       .arg(braced(driver), braced(host), braced(database), braced(user), braced(password));
    if (isFreeTds(driver))
        text += QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
    if (driver.startsWith(QStringLiteral("ODBC Driver 18")))
        text += QStringLiteral("TrustServerCertificate=yes;");
    return text;
}

} // namespace dataaccess
