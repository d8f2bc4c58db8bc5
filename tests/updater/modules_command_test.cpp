// navirko modules on a site of the embedded engine: the comparison table and
// the installation without windows.
#include "embedded_site.h"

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
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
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

} // namespace
} // namespace navirko::updater
