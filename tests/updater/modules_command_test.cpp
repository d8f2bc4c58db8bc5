// navirko modules on a site of the embedded engine: the comparison table, the
// installation without windows on a fresh site, and the archive store.
#include "embedded_site.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace navirko::updater {
namespace {

class ModulesCommandTest : public EmbeddedSiteFixture {
protected:
    // Runs navirko modules --dir SITE arguments; stdout and the exit code.
    std::pair<int, QString> navirko(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path()); // no other program's modules are ended
        environment.insert("TMPDIR", temp.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"),
                      QStringList{"modules", "--dir", folder.path()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())
                                        + QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir runtime;
};

TEST_F(ModulesCommandTest, CheckListsAndInstallInstallsTheNewerModules)
{
    installUnrar();
    writeIni({"ServerAdi=embedded", "DBUSER=sa", "NAVIRKO=8.48"});
    insert("KELVAMO", "8.48", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), storeRar({{"KELVAMO", "new"}}));
    insert("NAVIRKO", "8.48", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), storeRar({{"NAVIRKO", "same"}}));

    const auto [checkCode, table] = navirko({"check"});
    EXPECT_EQ(checkCode, 0);
    const QStringList lines = table.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 13) << table.toStdString();
    EXPECT_EQ(lines[8].simplified(), "KELVAMO 8.48 evet");
    EXPECT_EQ(lines[4].simplified(), "NAVIRKO 8.48 8.48 hayır");
    EXPECT_EQ(lines[9].simplified(), "PORVE ? hayır");

    const auto [installCode, output] = navirko({"install"});
    EXPECT_EQ(installCode, 0) << output.toStdString();
    EXPECT_EQ(readFile("KELVAMO"), "new");
    EXPECT_FALSE(QFile::exists(path("NAVIRKO")));
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    EXPECT_TRUE(output.contains("Genel Muhasebe Modülü")) << output.toStdString();

    EXPECT_EQ(navirko({"check", "extra"}).first, 2);
    EXPECT_EQ(navirko({"store", "NOSUCH", "1.0", path("x.rar")}).first, 2);
}

TEST_F(ModulesCommandTest, OnAFreshSiteInstallWritesOutTheToolAndFailsWhenAModuleFails)
{
    ASSERT_FALSE(QFile::exists(path("unrar"))); // no window has ever run here
    insert("KELVAMO", "8.48", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), storeRar({{"KELVAMO", "new"}}));
    insert("NAVIRKO", "8.48", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), "not an archive");

    const auto [code, output] = navirko({"install"});
    EXPECT_EQ(code, 1) << output.toStdString();
    EXPECT_TRUE(QFileInfo(path("unrar")).isExecutable());
    EXPECT_EQ(readFile("KELVAMO"), "new");
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    EXPECT_TRUE(output.contains("NAVIRKO modülü tempden çıkartılamadı")) << output.toStdString();
    EXPECT_EQ(iniValue("NAVIRKO"), "<missing>");
}

TEST_F(ModulesCommandTest, StoreTakesOnlyAnIntactArchiveAndAComparableVersion)
{
    const QByteArray good = storeRar({{"KELVAMO", "good"}});
    insert("KELVAMO", "8.48", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), good);
    writeFile("good.rar", storeRar({{"KELVAMO", "newer"}}));
    writeFile("empty.rar", "");
    writeFile("text.rar", "KELVAMO=8.49\r\n");
    writeFile("damaged.rar", storeRar({{"KELVAMO", QByteArray(100, 'x')}}).chopped(30)); // cut in its data
    struct Case {
        const char *version, *file, *message;
    };
    const Case refused[] = {
        {"8.49", "empty.rar", "not an intact RAR archive"},
        {"8.49", "text.rar", "not an intact RAR archive"},
        {"8.49", "damaged.rar", "not an intact RAR archive"},
        {"", "good.rar", "not a version the updater can compare"},
        {"yeni", "good.rar", "not a version the updater can compare"},
        {"8,49", "good.rar", "not a version the updater can compare"},
        {"0", "good.rar", "not a version the updater can compare"},
        {"8.49.0.1", "good.rar", "not a version the updater can compare"},
        {"12345.6789.1", "good.rar", "not a version the updater can compare"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(std::string(c.version) + " " + c.file);
        const auto [code, output] = navirko({"store", "KELVAMO", c.version, path(c.file)});
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(output.contains(c.message)) << output.toStdString();
        const std::unique_ptr<ModuleTables> tables = open();
        ASSERT_NE(tables, nullptr);
        EXPECT_EQ(tables->sqlVerModul("KELVAMO"), "8.48") << "the previous row stays";
    }

    EXPECT_EQ(navirko({"store", "kelvamo", "8.49", path("good.rar")}).first, 0);
    EXPECT_EQ(open()->sqlVerModul("KELVAMO"), "8.49");
}

} // namespace
} // namespace navirko::updater
