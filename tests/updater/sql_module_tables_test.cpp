// Module tables on the embedded engine: store, read, archive out, cleanup,
// a failed store keeping the previous row, and the local connection.
#include "embedded_site.h"

#include "updater/module_check.h"
#include "updater/module_set.h"
#include "updater/sql_module_tables.h"
#include "updater/temp_to_yerel_sql.h"

namespace navirko::updater {
namespace {

using SqlModuleTablesTest = EmbeddedSiteFixture;

TEST_F(SqlModuleTablesTest, RowIsReadArchiveSavedAndTableCleared)
{
    const std::unique_ptr<ModuleTables> tables = open();
    ASSERT_NE(tables, nullptr) << MessageTexts(prompter).join('\n').toStdString();
    EXPECT_EQ(tables->VersiyonBulSQL("KELVAMO").Version, "0");
    EXPECT_EQ(tables->sqlVerModul("KELVAMO"), "");
    EXPECT_FALSE(ModulGuncelmi(*tables, "KELVAMO", ""));
    EXPECT_FALSE(tables->saveArchive("KELVAMO", path("none.tmp")));
    EXPECT_FALSE(QFile::exists(path("none.tmp")));

    const QByteArray archive = storeRar({{"KELVAMO", QByteArray(70000, 'k')}});
    const QDateTime date(QDate(2026, 12, 1), QTime(10, 30));
    insert("KELVAMO", " 8.48 ", date, archive);
    EXPECT_EQ(tables->sqlVerModul("KELVAMO"), "8.48");
    const TVersionTarih read = tables->VersiyonBulSQL("KELVAMO");
    EXPECT_EQ(read.Version.trimmed(), "8.48");
    EXPECT_EQ(read.Tarih, date);
    EXPECT_TRUE(ModulGuncelmi(*tables, "KELVAMO", ""));
    EXPECT_FALSE(ModulGuncelmi(*tables, "KELVAMO", "8.48"));
    EXPECT_TRUE(tables->saveArchive("KELVAMO", path("out.tmp")));
    EXPECT_EQ(readFile("out.tmp"), archive);

    tables->clear("KELVAMO");
    EXPECT_EQ(tables->VersiyonBulSQL("KELVAMO").Version, "0");
}

TEST_F(SqlModuleTablesTest, StoreReplacesTheRowAndAFailedStoreKeepsIt)
{
    const std::unique_ptr<ModuleTables> tables = open();
    ASSERT_NE(tables, nullptr);
    const QDateTime date(QDate(2026, 12, 1), QTime(10, 30));
    insert("KELVAMO", "8.40", date, "old");
    writeFile("TEMP/KELVAMO.tmp", "new archive");
    tables->storeArchive("KELVAMO", "8.48", date, path("TEMP/KELVAMO.tmp"));
    EXPECT_EQ(tables->sqlVerModul("KELVAMO"), "8.48");
    EXPECT_TRUE(tables->saveArchive("KELVAMO", path("out.tmp")));
    EXPECT_EQ(readFile("out.tmp"), "new archive");

    // Too long a version, then a missing work file: the stored row stays.
    EXPECT_FALSE(TempToYerelSQL(*tables, prompter, "8.48.10.200", "KELVAMO", date));
    QFile::remove(path("TEMP/KELVAMO.tmp"));
    EXPECT_FALSE(TempToYerelSQL(*tables, prompter, "8.49", "KELVAMO", date));
    EXPECT_EQ(prompter.reportLines, QStringList(2, "KELVAMO modülü local sqle yazılamadı"));
    EXPECT_EQ(tables->sqlVerModul("KELVAMO"), "8.48");
}

TEST_F(SqlModuleTablesTest, MissingTableReadsAsVersionZero)
{
    const std::unique_ptr<ModuleTables> tables = open();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->VersiyonBulSQL("PORVE").Version, "0");
    EXPECT_THROW(tables->sqlVerModul("PORVE"), std::exception);
    EXPECT_FALSE(ModulGuncelmi(*tables, "PORVE", ""));
    EXPECT_THROW(tables->clear("PORVE"), std::exception);
}

TEST_F(SqlModuleTablesTest, FailedConnectionWarnsAndEndsTheProgram)
{
    ModuleSet().RegistryDatabase = QStringLiteral("YOKBOYLEDB");
    EXPECT_EQ(open(), nullptr);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_TRUE(prompter.messages[0].text.startsWith("        Yerel Veritabanına Bağlanılamıyor.\r\r"
                                                     "Lütfen Ana Bilgisayar Bağlantınızı Kontrol Ediniz..."));
    EXPECT_GT(prompter.messages[0].text.size(), 93);
    EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
}

} // namespace
} // namespace navirko::updater
