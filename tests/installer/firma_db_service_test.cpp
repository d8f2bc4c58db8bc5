// FirmaDBService on the embedded server: registry database, FIRMALAR, module
// tables, the suite's login, reconnect checks and saved settings.
#include "site_fixture.h"

#include "dataaccess/data_access_error.h"
#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "installer/firma_db_service.h"
#include "tsql/engine/server.h"

#include <QFile>

using navirko::FirmaDBService;

namespace {

const QString kConnected = QStringLiteral("Server a bağlantı kuruldu.");
const QString kExists = QStringLiteral("Firmalar Veritabanı mevcut.");
const QString kMissing = QStringLiteral("Firmalar Veritabanı mevcut değil !!!");

const QStringList kModules = {"GUNCELKORAL", "KORALDATAGUN", "VELKARIS", "NAVIRKO", "ZELPAN",  "KUNTO",
                              "FASILOT",     "KELVAMO",      "PORVE",    "LIMVOR",  "FIRMNAV", "DEVIRNAV"};

const FirmaDBService::ConnectionFields kSa{QStringLiteral("embedded"), QStringLiteral("sa"), QString()};

class FirmaDBServiceTest : public navirko::test::SiteFixture {
protected:
    FirmaDBService service{prompter};
};

} // namespace

TEST_F(FirmaDBServiceTest, FreshServerGetsRegistryDatabaseTablesAndLogin)
{
    service.connectServer(kSa);
    service.createAndReconnect(kSa);
    EXPECT_EQ(prompter.reportLines, QStringList({kConnected, kMissing, kConnected, kExists}));
    EXPECT_TRUE(prompter.messages.empty());

    QStringList tables = column(QStringLiteral("USE FIRMANAV SELECT name FROM sysobjects WHERE xtype = 'U' ORDER BY id"));
    EXPECT_EQ(tables.takeFirst(), QStringLiteral("FIRMALAR"));
    EXPECT_EQ(tables, kModules);
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT COUNT(*) FROM sysobjects WHERE xtype = 'PK'")),
              QStringList{"12"});
    EXPECT_EQ(rows(QStringLiteral("SELECT dbname, language, sysadmin, diskadmin FROM master..syslogins "
                                  "WHERE name = 'NAVIRKO'")),
              std::vector<QVariantList>({{QStringLiteral("master"), QStringLiteral("Turkish"), 1, 1}}));
}

TEST_F(FirmaDBServiceTest, InstalledServerIsLeftAsItIsExceptTheLoginsLanguageAndRoles)
{
    service.connectServer(kSa);
    service.createFirmaDB();
    run(QStringLiteral("USE FIRMANAV INSERT INTO KELVAMO (VERSION) VALUES ('1.2.3') "
                       "INSERT INTO FIRMALAR (FIRMA_ADI, YILI) VALUES ('DENEME', '2013')"));
    run(QStringLiteral("EXEC sp_defaultlanguage @loginame = N'NAVIRKO', @language = N'us_english'"));
    prompter.reportLines.clear();

    service.createAndReconnect(kSa);
    EXPECT_EQ(prompter.reportLines, QStringList({kConnected, kExists}));
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT VERSION FROM KELVAMO")), QStringList{"1.2.3"});
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT FIRMA_ADI + YILI FROM FIRMALAR")), QStringList{"DENEME2013"});
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT COUNT(*) FROM sysobjects WHERE xtype = 'U'")),
              QStringList{"13"});
    EXPECT_EQ(column(QStringLiteral("SELECT language FROM master..syslogins WHERE name = 'NAVIRKO'")),
              QStringList{"Turkish"});
}

TEST_F(FirmaDBServiceTest, CreateWhileNotConnectedOnlyConnectsAndReports)
{
    service.createAndReconnect(kSa);
    EXPECT_EQ(prompter.reportLines, QStringList({kConnected, kMissing}));
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM master..sysdatabases WHERE name = 'FIRMANAV'")).isEmpty());
}

TEST_F(FirmaDBServiceTest, VersionEightServerCreatesTheLoginWithSpAddlogin)
{
    tsql::Server::open(site.filePath(QStringLiteral("data")), tsql::ServerCreateOptions{QString(), 8});
    service.connectServer(kSa);
    service.createFirmaDB();
    EXPECT_EQ(rows(QStringLiteral("SELECT dbname, language, sysadmin, diskadmin FROM master..syslogins "
                                  "WHERE name = 'NAVIRKO'")),
              std::vector<QVariantList>({{QStringLiteral("FIRMANAV"), QStringLiteral("Turkish"), 1, 1}}));
}

TEST_F(FirmaDBServiceTest, FailedConnectReportsNothingAndKeepsTheServerName)
{
    service.connectServer(kSa);
    prompter.reportLines.clear();
    try {
        service.connectServer({QStringLiteral("embedded:other"), QStringLiteral("sa"), QStringLiteral("yanlış")});
        ADD_FAILURE() << "connect with a wrong password succeeded";
    } catch (const dataaccess::DataAccessError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Login failed for user 'sa'"))) << e.what();
    }
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    EXPECT_EQ(service.serverName(), QStringLiteral("embedded"));
    EXPECT_FALSE(service.isConnected());
}

TEST_F(FirmaDBServiceTest, LoginWithoutCreateRightsStopsAtTheLogin)
{
    run(QStringLiteral("CREATE LOGIN [kisi] WITH PASSWORD='k1', CHECK_POLICY=OFF"));
    const FirmaDBService::ConnectionFields kisi{QStringLiteral("embedded"), QStringLiteral("kisi"), QStringLiteral("k1")};
    service.connectServer(kisi);
    prompter.reportLines.clear();
    EXPECT_THROW(service.createAndReconnect(kisi), dataaccess::DataAccessError);
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM master..sysdatabases WHERE name = 'FIRMANAV'")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM master..syslogins WHERE name = 'NAVIRKO'")).isEmpty());
}

TEST_F(FirmaDBServiceTest, SavedSettingsAreTheConnectedServerWithTheTypedLogin)
{
    service.saveSettings(QStringLiteral("sa"), QString());
    EXPECT_EQ(prompter.reportLines, QStringList{QStringLiteral("Önce Server Bağlantısı yapılmalı!")});
    EXPECT_FALSE(QFile::exists(navirko::ServerSettingsPath()));

    const struct {
        const char *name;
        QString user, password, dbpassLine;
    } cases[] = {
        {"edited user and Turkish password", QStringLiteral("NAVIRKO"), QStringLiteral("Şifre:ğüİ'ç]"), QString()},
        {"empty password", QStringLiteral("sa"), QString(), QStringLiteral("DBPASS=")},
    };
    service.connectServer(kSa);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.reportLines.clear();
        service.saveSettings(c.user, c.password);
        EXPECT_EQ(prompter.reportLines, QStringList{QStringLiteral("Server Bağlantı parametresi kaydedildi")});
        QString server;
        navirko::ReadServerSettings(server);
        EXPECT_EQ(server, QStringLiteral("embedded"));
        EXPECT_EQ(navirko::ActiveEdition().SqlUser, c.user);
        EXPECT_EQ(navirko::ActiveEdition().SqlPassword, c.password);
        if (!c.dbpassLine.isEmpty()) {
            QFile file(navirko::ServerSettingsPath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().split('\n').contains(c.dbpassLine.toLatin1() + '\r'));
        }
    }
}
