// Server connection keys of Navirko.ini: defaults, exact file bytes, refusals.
#include "foundation/server_settings.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/scrambler.h"
#include "foundation/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace navirko {
namespace {

// A password of the given length whose scrambled bytes are all storable,
// picked letter by letter (a scrambled byte depends only on the bytes up to it).
QString StorablePassword(int length)
{
    const QString unstorable = QString(QChar(0)) + QStringLiteral("\r\n \t");
    QString password;
    while (password.size() < length) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            const QChar last = ScramblePassword(password + QLatin1Char(letter)).back();
            if (!unstorable.contains(last)) {
                password += QLatin1Char(letter);
                break;
            }
        }
    }
    return password;
}

class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(m_dir.path());
        SelectEdition(10);
        // Small parameters, so expected bytes can be worked out by hand.
        qputenv("NAVIRKO_SCRAMBLE_KEY", "0x1234");
        qputenv("NAVIRKO_SCRAMBLE_MUL", "3");
        qputenv("NAVIRKO_SCRAMBLE_ADD", "7");
    }

    void TearDown() override
    {
        ResetAppContext();
        ActiveEdition() = ActiveEditionSettings{};
        for (const char *name : {"NAVIRKO_SCRAMBLE_KEY", "NAVIRKO_SCRAMBLE_MUL", "NAVIRKO_SCRAMBLE_ADD"})
            qunsetenv(name);
    }

    QString iniPath() const { return m_dir.filePath("Navirko.ini"); }

    void writeBytes(const QByteArray &bytes) const
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

TEST_F(ServerSettingsTest, PathIsInTheProgramFolder)
{
    EXPECT_EQ(ServerSettingsPath(), iniPath());
}

TEST_F(ServerSettingsTest, ReadingGivesDefaultsForWhatIsMissing)
{
    const struct {
        const char *name;
        QByteArray file; // empty: no file
        QString server, user, password;
    } cases[] = {
        {"no file", "", "PREVIOUS", "NAVIRKO", ""},
        {"other section only", "[OTHER]\r\nServerAdi=x\r\nDBUSER=y\r\n", "PREVIOUS", "NAVIRKO", ""},
        {"server only", "[SERVER]\r\nServerAdi=.\\SQL\r\n", ".\\SQL", "NAVIRKO", ""},
        {"empty values", "[SERVER]\r\nServerAdi=\r\nDBUSER=\r\nDBPASS=\r\n", "", "", ""},
        {"all keys, any case", "[server]\r\nserveradi=PC\xDE\r\ndbuser=sa\r\ndbpass=\xCC\x08\r\n", "PCŞ", "sa", "Ş1"},
        {"garbage", QByteArray("\x01\xFF[\x00SERVER]=\r\n\x80\x81\x8D", 13), "PREVIOUS", "NAVIRKO", ""},
        {"100 kB line", "[SERVER]\r\nServerAdi" + QByteArray(100 * 1024, '=') + "\r\n", QString(100 * 1024 - 1, '='),
         "NAVIRKO", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        if (!c.file.isEmpty())
            writeBytes(c.file);
        ActiveEdition().SqlUser = "stale";
        ActiveEdition().SqlPassword = "stale";
        QString serverName = "PREVIOUS";
        ReadServerSettings(serverName);
        EXPECT_EQ(serverName, c.server);
        EXPECT_EQ(ActiveEdition().SqlUser, c.user);
        EXPECT_EQ(ActiveEdition().SqlPassword, c.password);
    }
}

TEST_F(ServerSettingsTest, WrittenFileHoldsExactlyTheExpectedBytes)
{
    const struct {
        const char *name;
        QByteArray before; // empty: no file
        QString server, user, password;
        QByteArray after;
    } cases[] = {
        {"fresh site, empty password", "", ".", "NAVIRKO", "", "[SERVER]\r\nServerAdi=.\r\nDBUSER=NAVIRKO\r\nDBPASS=\r\n"},
        // K=0x1234: 0xDE^0x12=0xCC; K=0x3907: '1'^0x39=0x08
        {"fresh site, turkish password", "", "PCŞ\\SQL", "sa", "Ş1",
         "[SERVER]\r\nServerAdi=PC\xDE\\SQL\r\nDBUSER=sa\r\nDBPASS=\xCC\x08\r\n"},
        {"existing keys replaced in place", "[SERVER]\r\nDATA=FIRMAX\r\ndbuser=old\r\nSERVERADI=old\r\nKUNTO=1.2\r\n",
         "srv", "NAVIRKO", "", "[SERVER]\r\nDATA=FIRMAX\r\ndbuser=NAVIRKO\r\nSERVERADI=srv\r\nKUNTO=1.2\r\nDBPASS=\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        if (!c.before.isEmpty())
            writeBytes(c.before);
        WriteServerSettings(c.server, c.user, c.password);
        EXPECT_EQ(readBytes(), c.after);
    }
}

TEST_F(ServerSettingsTest, WrittenSettingsReadBack)
{
    const QString long255 = StorablePassword(255);
    const struct {
        const char *name;
        QString password, readBack;
    } cases[] = {
        {"empty", "", ""},
        {"plain", "Kurulum8", "Kurulum8"},
        {"turkish", "çğıöşüÇĞİÖŞÜ", "çğıöşüÇĞİÖŞÜ"},
        {"longer than 255 is cut", long255 + "TAIL", long255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteServerSettings("server", "user", c.password);
        QString serverName;
        ReadServerSettings(serverName);
        EXPECT_EQ(serverName, "server");
        EXPECT_EQ(ActiveEdition().SqlUser, "user");
        EXPECT_EQ(ActiveEdition().SqlPassword, c.readBack);
    }
}

TEST_F(ServerSettingsTest, UnstorableScrambledPasswordIsRefusedBeforeWriting)
{
    // Scrambled with the test parameters: "a7" -> "s\0", "d5" -> "v\r", "d2" -> "v\n",
    // "2a" -> " V", "d1" -> "v\t".
    const struct {
        const char *name;
        QString password;
        const char *problem;
    } cases[] = {
        {"nul", "a7", "NUL"},   {"carriage return", "d5", "CR/LF"}, {"line feed", "d2", "CR/LF"},
        {"leading blank", "2a", "boşluk"}, {"trailing blank", "d1", "boşluk"},
    };
    const QByteArray before = "[SERVER]\r\nServerAdi=old\r\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(before);
        try {
            WriteServerSettings("new", "NAVIRKO", c.password);
            ADD_FAILURE() << "password accepted";
        } catch (const SettingsFileError &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(iniPath())) << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.problem))) << e.what();
        }
        EXPECT_EQ(readBytes(), before);
    }
}

TEST_F(ServerSettingsTest, UnwritableFolderRaisesErrorNamingTheFile)
{
    SetProgramFolder(m_dir.filePath("missing"));
    try {
        WriteServerSettings(".", "NAVIRKO", "");
        ADD_FAILURE() << "write accepted";
    } catch (const SettingsFileError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(m_dir.filePath("missing/Navirko.ini"))) << e.what();
    }
}

} // namespace
} // namespace navirko
