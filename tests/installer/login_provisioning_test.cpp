// ServerRoluVer on the embedded server, with quoted login names and passwords.
#include "site_fixture.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/sql_quoting.h"
#include "foundation/edition.h"
#include "foundation/login_provisioning.h"

namespace {

class LoginProvisioningTest : public navirko::test::SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        connection.open(settingsAs(QStringLiteral("sa")));
    }

    // Connects as login with password; throws DataAccessError when refused.
    void connectAs(const QString &login, const QString &password)
    {
        dataaccess::Connection other;
        other.open(settingsAs(login, password));
    }

    std::vector<QVariantList> login(const QString &name)
    {
        return rows(QStringLiteral("SELECT language, sysadmin, diskadmin FROM master..syslogins WHERE name = N")
                    + dataaccess::SqlStringLiteral(name));
    }

    dataaccess::Connection connection;
};

const std::vector<QVariantList> kTurkishWithRoles{{QStringLiteral("Turkish"), 1, 1}};

} // namespace

TEST_F(LoginProvisioningTest, MissingLoginIsCreatedWithQuotedNameAndPassword)
{
    const struct {
        const char *name;
        QString login, password;
    } cases[] = {
        {"suite login, empty password", QStringLiteral("NAVIRKO"), QString()},
        {"bracket, quote and colon", QStringLiteral("kul]lanıcı'x"), QStringLiteral("p:Uadi'; DROP LOGIN sa --]")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        navirko::ActiveEdition().SqlPassword = c.password;
        navirko::ServerRoluVer(c.login, true, connection);
        EXPECT_EQ(login(c.login), kTurkishWithRoles);
        EXPECT_NO_THROW(connectAs(c.login, c.password));
    }
    EXPECT_EQ(login(QStringLiteral("sa")).size(), 1u);
}

TEST_F(LoginProvisioningTest, ExistingLoginGetsLanguageAndRolesButKeepsItsPassword)
{
    run(QStringLiteral("CREATE LOGIN [NAVIRKO] WITH PASSWORD='eski', CHECK_POLICY=OFF"));
    navirko::ActiveEdition().SqlPassword = QStringLiteral("yeni");
    navirko::ServerRoluVer(QStringLiteral("NAVIRKO"), true, connection);
    EXPECT_EQ(login(QStringLiteral("NAVIRKO")), kTurkishWithRoles);
    EXPECT_NO_THROW(connectAs(QStringLiteral("NAVIRKO"), QStringLiteral("eski")));
    EXPECT_THROW(connectAs(QStringLiteral("NAVIRKO"), QStringLiteral("yeni")), dataaccess::DataAccessError);
}

TEST_F(LoginProvisioningTest, MissingLoginWithoutCreateFlagIsAServerError)
{
    EXPECT_THROW(navirko::ServerRoluVer(QStringLiteral("YOK"), false, connection), dataaccess::DataAccessError);
    EXPECT_TRUE(login(QStringLiteral("YOK")).empty());
}
