// This machine's version records, the comparison against the module tables
// and the store of a work file.
#include "updater_fixture.h"

#include "updater/module_check.h"
#include "updater/module_set.h"
#include "updater/temp_to_yerel_sql.h"
#include "updater/version_record.h"

namespace navirko::updater {
namespace {

using VersionStoreTest = UpdaterFixture;

TEST_F(VersionStoreTest, RecordsAreWrittenEmptiedAndReadBack)
{
    writeIni({"ServerAdi=embedded", "KELVAMO=8.40"});
    IniVersiyonYaz("KELVAMO", "8.48");
    IniVersiyonYaz("VELKARIS", "1.2");
    IniVersiyonSil("VELKARIS");
    EXPECT_EQ(readFile("Navirko.ini"), "[SERVER]\r\nServerAdi=embedded\r\nKELVAMO=8.48\r\nVELKARIS=\r\n");

    InstalledVersionsOku();
    EXPECT_EQ(ModuleSet().InstalledVersions[7], "8.48");
    EXPECT_EQ(ModuleSet().InstalledVersions[2], "");
    EXPECT_EQ(ModuleSet().InstalledVersions[3], "");
}

TEST_F(VersionStoreTest, ModulGuncelmiCases)
{
    putModule("KELVAMO", " 1.0 ", "x");
    putModule("VELKARIS", "", "x");
    tables.failing.insert("PORVE");
    struct Case {
        const char *name, *module, *installed;
        bool newer;
    };
    const Case cases[] = {
        {"no record, table holds 1.0", "KELVAMO", "", true},
        {"same version recorded", "KELVAMO", "1.0", false},
        {"newer recorded", "KELVAMO", "1.1", false},
        {"empty version in the table", "VELKARIS", "", false},
        {"table without a row", "NAVIRKO", "", false},
        {"unreadable table", "PORVE", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModulGuncelmi(tables, c.module, c.installed), c.newer);
    }
}

TEST_F(VersionStoreTest, CheckSetsFlagsFromRecordsAndTables)
{
    writeIni({"ServerAdi=embedded", "KELVAMO=8.48", "NAVIRKO=8.47"});
    putModule("KELVAMO", "8.48", "x");
    putModule("NAVIRKO", "8.48", "x");
    putModule("GUNCELNAV", "2.0", "x");
    ModuleSet().UpdateFlags[5] = true; // left from an earlier run
    EXPECT_TRUE(ModulleriKontrolEt(tables));
    std::vector<bool> expected(12, false);
    expected[0] = expected[3] = true;
    EXPECT_EQ(ModuleSet().UpdateFlags, expected);

    tables.rows.clear();
    EXPECT_FALSE(ModulleriKontrolEt(tables));
}

TEST_F(VersionStoreTest, ServerVersionsReadZeroForEmptyAndUnreadableTables)
{
    putModule("KELVAMO", "8.48", "x");
    tables.failing.insert("PORVE");
    YerelModul_Versiyonlarini_Bul(tables);
    EXPECT_EQ(ModuleSet().ServerVersions[7], "8.48");
    EXPECT_EQ(ModuleSet().ServerVersions[8], "0");
    EXPECT_EQ(ModuleSet().ServerVersions[2], "0");
}

TEST_F(VersionStoreTest, StoringAWorkFileReplacesTheRowOrLogsAndKeepsIt)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("TEMP"));
    writeFile("TEMP/KELVAMO.tmp", "archive");
    putModule("KELVAMO", "8.40", "old");
    QStringList shown;
    const QDateTime date(QDate(2026, 12, 1), QTime(10, 30));
    EXPECT_TRUE(TempToYerelSQL(tables, prompter, "8.48", "KELVAMO", date,
                               [&](const QString &text) { shown.append(text); }));
    EXPECT_EQ(tables.rows["KELVAMO"].version, "8.48");
    EXPECT_EQ(tables.rows["KELVAMO"].data, "archive");
    EXPECT_EQ(shown, QStringList{"KELVAMO Modülü Ana Bilgisayar'a Yükleniyor..."});

    EXPECT_FALSE(TempToYerelSQL(tables, prompter, "8.49", "NAVIRKO", date));
    EXPECT_EQ(prompter.reportLines, QStringList{"NAVIRKO modülü local sqle yazılamadı"});
    EXPECT_FALSE(tables.rows.contains("NAVIRKO"));
}

} // namespace
} // namespace navirko::updater
