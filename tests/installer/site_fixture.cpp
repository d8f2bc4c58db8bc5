// Site fixture: temporary program folder with an embedded server, queries as sa.
#include "site_fixture.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "support/embedded_sa.h"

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
    dataaccess::ConnectionSettings settings = EmbeddedSa(site.path());
    settings.user = login;
    settings.password = password;
    return settings;
}

std::vector<QVariantList> SiteFixture::rows(const QString &sql) const
{
    return QueryRows(EmbeddedSa(site.path()), sql);
}

void SiteFixture::run(const QString &sql) const
{
    RunSql(EmbeddedSa(site.path()), sql);
}

QStringList SiteFixture::column(const QString &sql) const
{
    return FirstColumn(rows(sql));
}

} // namespace navirko::test
