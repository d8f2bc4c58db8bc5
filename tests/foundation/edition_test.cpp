// Edition table and the active edition.
#include "foundation/edition.h"

#include <gtest/gtest.h>

#include <QSet>

#include <stdexcept>

namespace navirko {
namespace {

class EditionTest : public ::testing::Test {
protected:
    void SetUp() override { ActiveEdition() = ActiveEditionSettings{}; }
    void TearDown() override { ActiveEdition() = ActiveEditionSettings{}; }
};

TEST_F(EditionTest, InitialActiveEditionIsEmptyWithDefaultLogin)
{
    const ActiveEditionSettings &active = ActiveEdition();
    EXPECT_EQ(active.EditionNo, 0);
    EXPECT_EQ(active.SqlUser, "NAVIRKO");
    EXPECT_TRUE(active.SqlPassword.isEmpty());
    EXPECT_EQ(active.ModuleCount, 0);
    EXPECT_TRUE(active.Brand.isEmpty() && active.Version.isEmpty() && active.RegistryDatabase.isEmpty());
    for (const QString &module : active.Modules)
        EXPECT_TRUE(module.isEmpty());
}

TEST_F(EditionTest, SelectingEditionTenFillsEveryField)
{
    SelectEdition(10);
    const ActiveEditionSettings &active = ActiveEdition();
    EXPECT_EQ(active.EditionNo, 10);
    EXPECT_EQ(active.Brand, "NAVIRKO");
    EXPECT_EQ(active.Version, "8.48");
    EXPECT_EQ(active.RegistryDatabase, "FIRMANAV");
    EXPECT_EQ(active.SqlUser, "NAVIRKO");
    EXPECT_EQ(active.SqlPassword, "");
    EXPECT_EQ(active.ModuleCount, 12);
    const std::array<QString, 15> expected = {"GUNCELKORAL", "KORALDATAGUN", "VELKARIS", "NAVIRKO", "ZELPAN",
                                              "KUNTO",       "FASILOT",      "KELVAMO",  "PORVE",   "LIMVOR",
                                              "FIRMNAV",     "DEVIRNAV",     "",         "",        ""};
    EXPECT_EQ(active.Modules, expected);
}

TEST_F(EditionTest, GivenRowsHoldTheirOwnNames)
{
    struct Case {
        int no;
        const char *version, *brand, *registry, *slot1, *slot2, *slot4, *slot11, *slot12;
    };
    const Case cases[] = {
        {1, "4.5", "LUMO", "FIRMALUMO", "GUNCELLUMO", "LUMOADATAGUN", "TOMARENK", "FIRMNAVLU", "DEVIRLUMO"},
        {2, "8.40", "BREKO", "FIRMABREKO", "GUNCELBREKO", "BREKODATAGUN", "TOMARENK", "FIRMNAVBR", "DEVIRBREKO"},
        {3, "6.6", "KARMO", "FIRMAKARMO", "GUNCELKARMO", "KARMODATAGUN", "TOMARENK", "FIRMNAVKA", "DEVIRKARMO"},
        {10, "8.48", "NAVIRKO", "FIRMANAV", "GUNCELKORAL", "KORALDATAGUN", "NAVIRKO", "FIRMNAV", "DEVIRNAV"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.no);
        const Edition &row = EditionTable(c.no);
        EXPECT_EQ(row.Version, c.version);
        EXPECT_EQ(row.Brand, c.brand);
        EXPECT_EQ(row.RegistryDatabase, c.registry);
        EXPECT_EQ(row.Modules[0], c.slot1);
        EXPECT_EQ(row.Modules[1], c.slot2);
        EXPECT_EQ(row.Modules[3], c.slot4);
        EXPECT_EQ(row.Modules[10], c.slot11);
        EXPECT_EQ(row.Modules[11], c.slot12);
    }
}

TEST_F(EditionTest, EveryRowFollowsThePattern)
{
    QSet<QString> brands;
    for (int no = 1; no <= 21; ++no) {
        SCOPED_TRACE(no);
        const Edition &row = EditionTable(no);
        EXPECT_EQ(row.ModuleCount, 12);
        EXPECT_EQ(row.SqlUser, "NAVIRKO");
        EXPECT_TRUE(row.SqlPassword.isEmpty());
        EXPECT_FALSE(row.Version.isEmpty());
        EXPECT_TRUE(row.RegistryDatabase.startsWith("FIRMA"));
        brands.insert(row.Brand);
        const QString common[] = {"VELKARIS", "ZELPAN", "KUNTO", "FASILOT", "KELVAMO", "PORVE", "LIMVOR"};
        EXPECT_EQ(row.Modules[2], common[0]);
        for (size_t slot = 4; slot <= 9; ++slot)
            EXPECT_EQ(row.Modules[slot], common[slot - 3]);
        for (const QString &module : row.Modules)
            EXPECT_FALSE(module.isEmpty());
    }
    EXPECT_EQ(brands.size(), 21);
}

TEST_F(EditionTest, RowTwoVersionWhateverEditionIsActive)
{
    for (int no : {1, 2, 10, 21}) {
        SCOPED_TRACE(no);
        SelectEdition(no);
        EXPECT_EQ(EditionTable(2).Version, "8.40");
    }
}

TEST_F(EditionTest, SelectionOverwritesLoginAndKeepsExtraSlots)
{
    SelectEdition(10);
    ActiveEdition().SqlUser = "sa";
    ActiveEdition().SqlPassword = "gizli";
    ActiveEdition().Modules[12] = "EXTRA";
    SelectEdition(10);
    EXPECT_EQ(ActiveEdition().SqlUser, "NAVIRKO");
    EXPECT_EQ(ActiveEdition().SqlPassword, "");
    EXPECT_EQ(ActiveEdition().Modules[12], "EXTRA");
}

TEST_F(EditionTest, NumbersOutsideTheTableAreRefusedBeforeAnyChange)
{
    SelectEdition(3);
    for (int no : {0, -1, 22, 1000}) {
        SCOPED_TRACE(no);
        EXPECT_THROW(EditionTable(no), std::out_of_range);
        EXPECT_THROW(SelectEdition(no), std::out_of_range);
        EXPECT_EQ(ActiveEdition().EditionNo, 3);
        EXPECT_EQ(ActiveEdition().Brand, "KARMO");
    }
}

} // namespace
} // namespace navirko
