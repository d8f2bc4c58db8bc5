// InstallSite: the installer's job for the command line on a fresh site.
#include "site_fixture.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "installer/install_site.h"
#include "tsql/engine/server.h"

#include <QFileInfo>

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

// Passwords are kept as typed, may hold the connection string's separators,
// and one that Navirko.ini cannot hold is refused before anything is written.
TEST_F(InstallSiteTest, KeepsPasswordsAsTypedAndRefusesWhatTheSettingsCannotHold)
{
    const struct {
        QString password;
        bool accepted;
    } cases[] = {
        {QStringLiteral("a;b=c"), true},
        {QStringLiteral("a b "), true},
        {QStringLiteral("{x};y}"), true},
        {QStringLiteral("şifre漢"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        QTemporaryDir folder;
        navirko::SetProgramFolder(folder.path());
        tsql::Server::open(folder.filePath(QStringLiteral("data")), tsql::ServerCreateOptions{c.password, 16});
        try {
            navirko::InstallSite({QStringLiteral("embedded"), QStringLiteral("sa"), c.password}, prompter);
            EXPECT_TRUE(c.accepted);
            QString server;
            navirko::ReadServerSettings(server);
            EXPECT_EQ(navirko::ActiveEdition().SqlPassword, c.password);
        } catch (const std::exception &error) {
            EXPECT_FALSE(c.accepted) << error.what();
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("1254")));
            EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Navirko.ini"))));
        }
    }
}

// A refused login never shows the password, whatever it holds.
TEST_F(InstallSiteTest, ARefusedLoginDoesNotShowThePassword)
{
    tsql::Server::open(site.filePath(QStringLiteral("data")), tsql::ServerCreateOptions{QStringLiteral("dogru"), 16});
    const QString wrong = QStringLiteral("yanlis;Driver=gizli");
    try {
        navirko::InstallSite({QStringLiteral("embedded"), QStringLiteral("sa"), wrong}, prompter);
        ADD_FAILURE() << "a wrong password was accepted";
    } catch (const std::exception &error) {
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(QStringLiteral("gizli")));
    }
    for (const QString &line : prompter.reportLines)
        EXPECT_FALSE(line.contains(QStringLiteral("gizli")));
    for (const auto &message : prompter.messages)
        EXPECT_FALSE(message.text.contains(QStringLiteral("gizli")));
}
