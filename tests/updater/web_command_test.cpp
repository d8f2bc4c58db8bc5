// navirko modules web on a site of the embedded engine, against the loopback
// update server: a failing module keeps its row, --no goes on with the
// installation, --yes fetches again, a missing or UTF-16 version list fails
// the run.
#include "web_command_site.h"

namespace navirko::updater {
namespace {

using WebCommandTest = WebCommandSite;

TEST_F(WebCommandTest, FailedModuleKeepsItsRowAndTheNextRunFetchesIt)
{
    installUnrar();
    const QDateTime old(QDate(2026, 1, 5), QTime(0, 0));
    insert("KELVAMO", "8.40", old, storeRar({{"KELVAMO", "old kelvamo"}}));
    insert("NAVIRKO", "8.40", old, storeRar({{"NAVIRKO", "old navirko"}}));
    publish("Versiyonlar.txt", "KELVAMO=8.48\r\nKELVAMO_TARIH=14.11.2014\r\nNAVIRKO=8.48\r\n");
    publish("KELVAMO.rar", storeRar({{"KELVAMO", "new kelvamo"}}));
    publish("NAVIRKO.rar", storeRar({{"NAVIRKO", "new navirko"}}));
    server->setFault("NAVIRKO.rar", WebTestServer::Fault::CutMidBody);

    const auto [failedCode, failed] = navirko({"web", "--no"});
    EXPECT_EQ(failedCode, 1) << failed.toStdString();
    EXPECT_TRUE(failed.contains("NAVIRKO modülü doğrulanamadı. Lütfen güncellemeyi tekrar çalıştırınız"));
    EXPECT_TRUE(failed.contains("İndirilemeyen modüller mevcut indirilmeye devam edilsinmi?"));
    const std::unique_ptr<ModuleTables> tables = open();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->VersiyonBulSQL("KELVAMO").Tarih, QDateTime(QDate(2014, 11, 14), QTime(0, 0)));
    EXPECT_EQ(tables->sqlVerModul("NAVIRKO"), "8.40") << "the previous row stays";
    EXPECT_EQ(readFile("KELVAMO"), "new kelvamo");
    EXPECT_EQ(readFile("NAVIRKO"), "old navirko");
    EXPECT_EQ(iniValue("NAVIRKO"), "8.40");

    server->setFault("NAVIRKO.rar", WebTestServer::Fault::None);
    const auto [code, output] = navirko({"web", "--yes"});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(tables->sqlVerModul("NAVIRKO"), "8.48");
    EXPECT_EQ(readFile("NAVIRKO"), "new navirko");
    EXPECT_EQ(server->count("GET", "KELVAMO.rar"), 1);

    const auto [nothingCode, nothing] = navirko({"web"});
    EXPECT_EQ(nothingCode, 0);
    EXPECT_TRUE(nothing.contains("Herhangi bir güncelleme yok.")) << nothing.toStdString();

    ASSERT_TRUE(QFile::remove(site.path() + QStringLiteral("/Versiyonlar.txt")));
    const auto [unreachableCode, unreachable] = navirko({"web"});
    EXPECT_EQ(unreachableCode, 1) << "a version list that cannot be read is a failure";
    EXPECT_TRUE(unreachable.contains("Web Sayfası Bulunamıyor.")) << unreachable.toStdString();

    const QString list = QStringLiteral("KELVAMO=8.50\r\nNAVIRKO=8.50\r\n");
    publish("Versiyonlar.txt", QByteArray("\xff\xfe")
                                   + QByteArray(reinterpret_cast<const char *>(list.utf16()), list.size() * 2));
    const auto [utf16Code, utf16] = navirko({"web"});
    EXPECT_EQ(utf16Code, 1) << "a UTF-16 version list is not read as one without newer modules";
    EXPECT_TRUE(utf16.contains("Versiyonlar.txt okunamadı")) << utf16.toStdString();
}

} // namespace
} // namespace navirko::updater
