// InstallSite: the installer's job for the command line on a fresh site.
#include "site_fixture.h"

#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "installer/install_site.h"
#include "tsql/engine/server.h"

using InstallSiteTest = navirko::test::SiteFixture;

TEST_F(InstallSiteTest, CreatesTheRegistryAndSavesTheSettingsWithoutShowingThePassword)
{
    const QString password = QStringLiteral("gizli:Şifre'1");
    tsql::Server::open(site.filePath(QStringLiteral("data")), tsql::ServerCreateOptions{password, 16});

    navirko::InstallSite({QStringLiteral("embedded"), QStringLiteral("sa"), password}, prompter);

    EXPECT_EQ(prompter.reportLines, QStringList({QStringLiteral("Server Bağlantı Parametresi mevcut değil!"),
                                                 QStringLiteral("Server a bağlantı kuruldu."),
                                                 QStringLiteral("Firmalar Veritabanı mevcut değil !!!"),
                                                 QStringLiteral("Server a bağlantı kuruldu."),
                                                 QStringLiteral("Firmalar Veritabanı mevcut."),
                                                 QStringLiteral("Server Bağlantı parametresi kaydedildi")}));
    for (const QString &line : prompter.reportLines)
        EXPECT_FALSE(line.contains(QStringLiteral("gizli")));
    EXPECT_TRUE(prompter.messages.empty());

    QString server;
    navirko::ReadServerSettings(server);
    EXPECT_EQ(server, QStringLiteral("embedded"));
    EXPECT_EQ(navirko::ActiveEdition().SqlUser, QStringLiteral("sa"));
    EXPECT_EQ(navirko::ActiveEdition().SqlPassword, password);
}
