// Widening an account level on the embedded engine: positions, the codes in
// HSPLAN, FISAYR and the reference columns, and the all-or-nothing batch.
#include "chart_fixture.h"

#include "firmadmin/chart/account_level_change.h"

#include <stdexcept>

using navirko::AccountLevel;
using navirko::LevelChangeResult;
using navirko::Prompter;

namespace {

class LevelChangeTest : public navirko::test::ChartFixture {
protected:
    void SetUp() override { SetUpCompany(true); }

    // A chart, one voucher line on code and a customer and a stock card
    // whose account columns hold it.
    void chartWithReferences(const navirko::ChartSettings &chart, const QString &code)
    {
        createChart(chart);
        exec(QStringLiteral("INSERT INTO FISAYR (FIS_NO, FIS_TIP, SIRA_NO, HSPKODU, MUAVIN, TALI) "
                            "SELECT 1, 'M', 1, HKOD, MUAVIN, TALI FROM HSPLAN WHERE HKOD='%1'")
                 .arg(code));
        exec(QStringLiteral("INSERT INTO CARI (CARI_KOD, MUH_KOD) VALUES ('C1', '%1')").arg(code));
        exec(QStringLiteral("INSERT INTO STOK (STOK_KOD_NO, MUH_A, MUH_S) VALUES ('S1', '%1', '600.01.001')").arg(code));
    }

    LevelChangeResult change(AccountLevel level, int digits)
    {
        prompter.answerNext(Prompter::Answer::Yes);
        return navirko::ChangeAccountLevel(company, level, digits, prompter);
    }

    // Everything the change may touch, as text.
    QStringList snapshot() const
    {
        QStringList state;
        for (const char *sql : {"SELECT HKOD, MUAVIN, TALI, DETAY FROM HSPLAN ORDER BY HKOD",
                                "SELECT HSPKODU, MUAVIN, TALI FROM FISAYR", "SELECT * FROM PARAMETRE",
                                "SELECT MUH_KOD FROM CARI", "SELECT MUH_A, MUH_S FROM STOK"})
            for (const QVariantList &row : query(QLatin1String(sql)))
                for (const QVariant &value : row)
                    state << value.toString();
        return state;
    }
};

} // namespace

TEST(InsertionPosition, StartsAtTheLevelWithOrWithoutSeparator)
{
    const struct {
        const char *name, *ayrac;
        AccountLevel level;
        int muavin, tali, bas;
    } cases[] = {
        {"muavin with separator", ".", AccountLevel::Muavin, 2, 3, 5},
        {"muavin without separator", "", AccountLevel::Muavin, 2, 3, 4},
        {"tali without separator", "", AccountLevel::Tali, 2, 3, 6},
        {"tali with separator", "-", AccountLevel::Tali, 2, 3, 8},
        {"detay with separator", ".", AccountLevel::Detay, 2, 3, 12},
        {"detay without separator", "", AccountLevel::Detay, 2, 3, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        navirko::LevelSettings settings;
        settings.AYRAC = QLatin1String(c.ayrac);
        settings.MUAVIN_HANE = c.muavin;
        settings.TALI_HANE = c.tali;
        EXPECT_EQ(navirko::InsertionPosition(c.level, settings), c.bas);
    }
}

TEST_F(LevelChangeTest, WidenedMuavinReachesVoucherLinesAndReferenceColumns)
{
    chartWithReferences(settings("T", 2, 3, 3, "."), QStringLiteral("120.01.001"));
    EXPECT_EQ(change(AccountLevel::Muavin, 3), LevelChangeResult::Applied);

    EXPECT_EQ(lines(QStringLiteral("SELECT HKOD, MUAVIN, TALI, EHKOD FROM HSPLAN WHERE KEBIR=120 ORDER BY HKOD")),
              (QStringList{"120|NULL|NULL|NULL", "120.001|001|NULL|120.01", "120.001.001|001|001|120.01.001"}));
    EXPECT_EQ(query(QStringLiteral("SELECT HSPKODU, MUAVIN, TALI FROM FISAYR")),
              (std::vector<QVariantList>{{"120.001.001", "001", "001"}}));
    EXPECT_EQ(query(QStringLiteral("SELECT MUH_KOD FROM CARI")), (std::vector<QVariantList>{{"120.001.001"}}));
    EXPECT_EQ(query(QStringLiteral("SELECT MUH_A, MUH_S FROM STOK")),
              (std::vector<QVariantList>{{"120.001.001", "600.001.001"}}));
    EXPECT_EQ(query(QStringLiteral("SELECT MUAVIN_HANE, TALI_HANE FROM PARAMETRE")), (std::vector<QVariantList>{{3, 3}}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN WHERE MUAVIN IS NULL AND EHKOD IS NULL")), 563);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Değiştirmek istiyormusunuz?"));
    EXPECT_EQ(prompter.messages[0].buttons, Prompter::Buttons::YesNoCancel);
}

TEST_F(LevelChangeTest, WithoutSeparatorTheLevelGrowsByAsManyZerosAsChosen)
{
    chartWithReferences(settings("D", 2, 1, 2, ""), QStringLiteral("12001101"));
    EXPECT_EQ(change(AccountLevel::Tali, 3), LevelChangeResult::Applied);
    EXPECT_EQ(query(QStringLiteral("SELECT HKOD, TALI FROM HSPLAN WHERE KEBIR=120 AND TALI IS NOT NULL ORDER BY HKOD")),
              (std::vector<QVariantList>{{"12001001", "001"}, {"1200100101", "001"}}));
    EXPECT_EQ(query(QStringLiteral("SELECT MUH_KOD FROM CARI")), (std::vector<QVariantList>{{"1200100101"}}));
    EXPECT_EQ(count(QStringLiteral("SELECT TALI_HANE FROM PARAMETRE")), 3);
    EXPECT_THROW(navirko::ChangeAccountLevel(company, AccountLevel::Tali, 3, prompter), std::invalid_argument);
}

TEST_F(LevelChangeTest, FailureInTheBatchOrNoConfirmationLeavesEverythingUnchanged)
{
    chartWithReferences(settings("T", 2, 3, 3, "."), QStringLiteral("120.01.001"));
    const QStringList before = snapshot();

    prompter.answerNext(Prompter::Answer::No);
    EXPECT_EQ(navirko::ChangeAccountLevel(company, AccountLevel::Muavin, 3, prompter), LevelChangeResult::NotConfirmed);
    EXPECT_EQ(snapshot(), before);

    // An older database: a reference table without one of the columns.
    exec(QStringLiteral("DROP TABLE KASA CREATE TABLE KASA (KASA_KOD varchar(11) NOT NULL)"));
    EXPECT_EQ(change(AccountLevel::Muavin, 3), LevelChangeResult::Failed);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(prompter.messages.back().kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messages.back().text, QStringLiteral("Hata:Invalid column name 'MUH_KOD'."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM syscolumns WHERE name='EHKOD'")), 1);
    EXPECT_FALSE(company.inTransaction());
}
