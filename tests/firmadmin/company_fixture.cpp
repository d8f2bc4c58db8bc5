// Company fixture: registry database on an embedded site, fake update window.
#include "company_fixture.h"

#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "support/embedded_sa.h"
#include "support/site/test_site.h"

namespace navirko::test {

void FakeUpdateHost::connectCompany(const dataaccess::ConnectionSettings &settings)
{
    calls << QStringLiteral("connect ") + settings.database;
    m_host.connectCompany(settings);
}

void FakeUpdateHost::minimiseAndDisconnect()
{
    calls << QStringLiteral("minimise");
    m_host.minimiseAndDisconnect();
}

void FakeUpdateHost::parsescript(const QString &script)
{
    calls << QStringLiteral("parsescript");
    m_host.parsescript(script);
}

void CompanyFixture::SetUpSite(int serverVersion)
{
    ASSERT_TRUE(site.isValid());
    SetProgramFolder(site.path());
    SelectEdition(10);
    // The first connect creates the data folder with the emulated version.
    dataaccess::ConnectionSettings settings = EmbeddedSa(site.path(), QStringLiteral("master"));
    settings.newFolderServerVersion = serverVersion;
    dataaccess::Connection master;
    master.open(settings);
    master.close();
    CreateRegistry(site.path());
    WriteServerSettings(QStringLiteral("embedded"), QStringLiteral("sa"), QString());
}

void CompanyFixture::TearDown()
{
    ResetAppContext();
}

QString CompanyFixture::registry() const
{
    return ActiveEdition().RegistryDatabase;
}

std::vector<QVariantList> CompanyFixture::rows(const QString &sql, const QString &database) const
{
    return QueryRows(EmbeddedSa(site.path(), database), sql);
}

QStringList CompanyFixture::column(const QString &sql, const QString &database) const
{
    return FirstColumn(rows(sql, database));
}

void CompanyFixture::run(const QString &sql, const QString &database) const
{
    RunSql(EmbeddedSa(site.path(), database), sql);
}

void CompanyFixture::addCompany(const QString &name, const QString &year, const QString &firmaNo,
                                const QString &firmaId) const
{
    dataaccess::Connection connection;
    connection.open(EmbeddedSa(site.path(), registry()));
    dataaccess::Statement insert(connection);
    insert.setText(QStringLiteral("INSERT INTO FIRMALAR (FIRMA_ADI, YILI, ALIASADI, UNVANI, FIRMA_NO, FIRMA_ID) "
                                  "VALUES (:n, :y, :a, :u, :no, :id)"));
    insert.parameter(QStringLiteral("n")).value = name;
    insert.parameter(QStringLiteral("y")).value = year;
    insert.parameter(QStringLiteral("a")).value = name + QStringLiteral("MS");
    insert.parameter(QStringLiteral("u")).value = name + QStringLiteral(" Ltd.");
    insert.parameter(QStringLiteral("no")).value = firmaNo.isEmpty() ? QVariant() : QVariant(firmaNo);
    insert.parameter(QStringLiteral("id")).value = firmaId.isEmpty() ? QVariant() : QVariant(firmaId);
    insert.execute();
}

} // namespace navirko::test
