// INI profile file against hand-written files.
#include "foundation/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace navirko {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("Navirko.ini"); }

    void writeBytes(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsFileTest, ReadsWithoutCaseAroundBlanks)
{
    writeBytes("; comment=not a key\r\n"
               "[Other]\r\nServerAdi=wrong\r\n"
               "  [ server ]  \r\n"
               "serveradi = .\\SQLEXPRESS \r\n"
               "DbUser=\tNAVIRKO\r\n"
               "no equals sign\r\n"
               ";DBPASS=commented\r\n"
               "Empty=\r\n"
               "ServerAdi=second\r\n");
    const SettingsFile file(path());
    EXPECT_EQ(file.value("SERVER", "ServerAdi"), ".\\SQLEXPRESS");
    EXPECT_EQ(file.value("Server", "DBUSER"), "NAVIRKO");
    EXPECT_EQ(file.value("SERVER", "Empty"), "");
    EXPECT_EQ(file.value("SERVER", "DBPASS"), std::nullopt);
    EXPECT_EQ(file.value("SERVER", "no equals sign"), std::nullopt);
    EXPECT_EQ(file.value("OTHER", "ServerAdi"), "wrong");
    EXPECT_EQ(file.value("MISSING", "ServerAdi"), std::nullopt);
    EXPECT_EQ(file.readString("SERVER", "DATA", "FIRMANAV"), "FIRMANAV");
}

TEST_F(SettingsFileTest, LineEndsAndWindows1254Values)
{
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"crlf", "[SERVER]\r\nServerAdi=PC\xDE\r\nDATA=FIRMA\xFD\r\n"},
        {"lf", "[SERVER]\nServerAdi=PC\xDE\nDATA=FIRMA\xFD\n"},
        {"no final line end", "[SERVER]\nServerAdi=PC\xDE\nDATA=FIRMA\xFD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.bytes);
        const SettingsFile file(path());
        EXPECT_EQ(file.value("SERVER", "ServerAdi"), "PCŞ");
        EXPECT_EQ(file.value("SERVER", "DATA"), "FIRMAı");
    }
}

TEST_F(SettingsFileTest, WritesKeepEveryOtherLine)
{
    const QByteArray before = "; site settings\r\n"
                              "[SERVER]\r\n"
                              "SERVERADI = old \r\n"
                              "; keep me\r\n"
                              "DBUSER=NAVIRKO\r\n"
                              "\r\n"
                              "[MODULES]\r\n"
                              "X=1";
    const struct {
        const char *name;
        const char *section, *key, *value;
        QByteArray after;
    } cases[] = {
        {"value replaced in place", "server", "ServerAdi", "YENİ",
         "; site settings\r\n[SERVER]\r\nSERVERADI =YEN\xDD\r\n; keep me\r\nDBUSER=NAVIRKO\r\n\r\n[MODULES]\r\nX=1"},
        {"key appended to its section", "SERVER", "DBPASS", "ş ı",
         "; site settings\r\n[SERVER]\r\nSERVERADI = old \r\n; keep me\r\nDBUSER=NAVIRKO\r\nDBPASS=\xFE \xFD\r\n\r\n"
         "[MODULES]\r\nX=1"},
        {"key appended to last section", "Modules", "GUNCELNAV", "8.48",
         "; site settings\r\n[SERVER]\r\nSERVERADI = old \r\n; keep me\r\nDBUSER=NAVIRKO\r\n\r\n[MODULES]\r\nX=1\r\n"
         "GUNCELNAV=8.48\r\n"},
        {"section appended", "NEW", "A", "", before + "\r\n[NEW]\r\nA=\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(before);
        SettingsFile file(path());
        file.writeString(c.section, c.key, c.value);
        EXPECT_EQ(readBytes(), c.after);
        EXPECT_EQ(SettingsFile(path()).value(c.section, c.key), QString(c.value));
    }
}

TEST_F(SettingsFileTest, LfFileGetsLfLinesAndMissingFileIsCreated)
{
    writeBytes("[SERVER]\nServerAdi=x\n");
    SettingsFile(path()).writeString("SERVER", "DBUSER", "sa");
    EXPECT_EQ(readBytes(), "[SERVER]\nServerAdi=x\nDBUSER=sa\n");

    QFile::remove(path());
    SettingsFile created(path());
    EXPECT_EQ(created.value("SERVER", "ServerAdi"), std::nullopt);
    created.writeString("SERVER", "ServerAdi", ".");
    created.writeString("SERVER", "DBUSER", "NAVIRKO");
    EXPECT_EQ(readBytes(), "[SERVER]\r\nServerAdi=.\r\nDBUSER=NAVIRKO\r\n");
}

TEST_F(SettingsFileTest, BadFilesReadAsEmptyWithoutCrashing)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 131 + 7) % 256));
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"binary garbage", garbage},
        {"100 kB line", "[SERVER]\r\n" + QByteArray(100 * 1024, 'q') + "\r\n"},
        {"unclosed section", "[SERVER\r\n"},
        {"nul bytes", QByteArray("[SER\0VER]\r\nServerAdi\0=x\r\n", 26)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.bytes);
        const SettingsFile file(path());
        EXPECT_EQ(file.value("SERVER", "ServerAdi"), std::nullopt);
    }
}

TEST_F(SettingsFileTest, UnreadableFileReadsAsEmptyAndRefusesWrites)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Navirko.ini")); // a folder cannot be read as a file
    SettingsFile file(path());
    EXPECT_EQ(file.value("SERVER", "ServerAdi"), std::nullopt);
    try {
        file.writeString("SERVER", "ServerAdi", ".");
        ADD_FAILURE() << "write accepted";
    } catch (const SettingsFileError &e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(path()), -1) << e.what();
    }
}

TEST_F(SettingsFileTest, RefusedWritesNameTheFileAndChangeNothing)
{
    const QString missingFolder = m_dir.filePath("no/such/folder/Navirko.ini");
    const struct {
        const char *name;
        QString file;
        const char *section, *key;
        QString value;
    } cases[] = {
        {"line feed in value", path(), "SERVER", "DBPASS", "a\nb"},
        {"carriage return in key", path(), "SERVER", "DB\rPASS", "x"},
        {"nul in value", path(), "SERVER", "DBPASS", QString("a") + QChar(0) + "b"},
        {"equals sign in key", path(), "SERVER", "A=B", "x"},
        {"folder missing", missingFolder, "SERVER", "ServerAdi", "."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("[SERVER]\r\n");
        try {
            SettingsFile(c.file).writeString(c.section, c.key, c.value);
            ADD_FAILURE() << "write accepted";
        } catch (const SettingsFileError &e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(c.file), -1) << e.what();
        }
        EXPECT_EQ(readBytes(), "[SERVER]\r\n");
    }
}

} // namespace
} // namespace navirko
