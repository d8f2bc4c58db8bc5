// Site fixture: temporary program folder with an embedded server, queries as sa.
#include "site_fixture.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"

#include <QSqlRecord>

namespace navirko::test {

void SiteFixture::SetUp()
{
    ASSERT_TRUE(site.isValid());
    SetProgramFolder(site.path());
    SelectEdition(10);
}

void SiteFixture::TearDown()
{
    ResetAppContext();
}

dataaccess::ConnectionSettings SiteFixture::settingsAs(const QString &login, const QString &password) const
{
    dataaccess::ConnectionSettings settings;
    settings.server = QStringLiteral("embedded");
    settings.user = login;
    settings.password = password;
    settings.programFolder = site.path();
    return settings;
}

std::vector<QVariantList> SiteFixture::rows(const QString &sql) const
{
    dataaccess::Connection connection;
    connection.open(settingsAs(QStringLiteral("sa")));
    dataaccess::Statement statement(connection);
    statement.setText(sql);
    statement.open();
    std::vector<QVariantList> result;
    while (statement.next()) {
        QVariantList row;
        for (int i = 0; i < statement.record().count(); ++i)
            row << statement.value(i);
        result.push_back(row);
    }
    return result;
}

void SiteFixture::run(const QString &sql) const
{
    dataaccess::Connection connection;
    connection.open(settingsAs(QStringLiteral("sa")));
    dataaccess::Statement statement(connection);
    statement.setText(sql);
    statement.execute();
}

QStringList SiteFixture::column(const QString &sql) const
{
    QStringList result;
    for (const QVariantList &row : rows(sql))
        result << row.value(0).toString();
    return result;
}

QString MissingLoginFeature()
{
    static const QString missing = [] {
        QTemporaryDir folder;
        dataaccess::Connection connection;
        const struct {
            const char *feature;
            const char *sql;
        } probes[] = {
            {"CREATE LOGIN", "CREATE LOGIN [probe] WITH PASSWORD='', DEFAULT_DATABASE=[master], "
                             "DEFAULT_LANGUAGE=[Türkçe], CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF"},
            {"sp_addsrvrolemember", "EXEC sp_addsrvrolemember @loginame = N'probe', @rolename = N'diskadmin'"},
            {"sp_defaultlanguage", "EXEC sp_defaultlanguage @loginame = N'probe', @language = N'Turkish'"},
            {"sp_addlogin", "EXEC sp_addlogin @loginame = N'probe2', @passwd = N'', @defdb = N'master', "
                            "@deflanguage = N'Turkish'"},
        };
        try {
            dataaccess::ConnectionSettings settings;
            settings.server = QStringLiteral("embedded:") + folder.path();
            settings.user = QStringLiteral("sa");
            connection.open(settings);
        } catch (const dataaccess::DataAccessError &e) {
            return QStringLiteral("a working embedded server (") + e.text() + u')';
        }
        for (const auto &probe : probes) {
            try {
                dataaccess::Statement statement(connection);
                statement.setText(QString::fromUtf8(probe.sql));
                statement.execute();
            } catch (const dataaccess::DataAccessError &e) {
                return QString::fromUtf8(probe.feature) + QStringLiteral(" (") + e.text() + u')';
            }
        }
        return QString();
    }();
    return missing;
}

} // namespace navirko::test
