// muhac on the embedded engine: the standard chart, the sub-account levels,
// the parameters and numbering, rebuilds and their refusal.
#include "chart_fixture.h"

#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_registry.h"
#include "firmadmin/company/company_save.h"
#include "firmadmin/company/muhac.h"

#include <stdexcept>

using navirko::MuhacMode;

namespace {

using ChartTest = navirko::test::ChartFixture;

const QString HspRow = QStringLiteral(
    "SELECT HKOD, HESAP_ADI, HSINIF, HGRUBU, KEBIR, MUAVIN, TALI, DETAY, BAKIYETIP, BILANCOTIP FROM HSPLAN WHERE HKOD='%1'");

} // namespace

TEST_F(ChartTest, NewCompanyPresetsBuildTheStandardChartParametersNumberingAndStatementLines)
{
    int advances = 0;
    ASSERT_TRUE(navirko::muhac(company, settings("M", 3, 3, 3, "."), MuhacMode::Create, prompter, [&] { ++advances; }));
    EXPECT_EQ(advances, 3);
    EXPECT_TRUE(prompter.messages.empty());

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN")), 1027);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN WHERE MUAVIN IS NULL")), 563);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN WHERE KEBIR>0 AND MUAVIN IS NULL")), 464);
    // Every main account, those named "-" too, has exactly one muavin "001".
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN K WHERE K.KEBIR>0 AND K.MUAVIN IS NULL AND "
                                   "(SELECT COUNT(*) FROM HSPLAN M WHERE M.KEBIR=K.KEBIR AND M.MUAVIN='001' AND "
                                   "M.HKOD=K.HKOD+'.001' AND M.HESAP_ADI=K.HESAP_ADI)=1")),
              464);

    const struct {
        const char *hkod, *name;
        int hsinif, hgrubu, kebir;
        const char *bilanco;
    } telling[] = {
        {"1", "DÖNEN VARLIKLAR", 1, 0, 0, "A"},      {"10", "HAZIR DEĞERLER", 1, 10, 0, "A"},
        {"100", "KASA", 1, 10, 100, "A"},            {"104", "-", 1, 10, 104, "A"},
        {"320", "SATICILAR", 3, 32, 320, "P"},       {"5", "ÖZEL KAYNAKLAR", 5, 0, 0, "P"},
        {"600", "YURTİÇİ SATIŞLAR", 6, 60, 600, "-"}, {"79", "GİDER ÇEŞİTLERİ", 7, 79, 0, "-"},
        {"799", "ÜRETİM MALİYET HESABI", 7, 79, 799, "-"}, {"8", "*", 8, 0, 0, "-"},
        {"9", "NAZIM HESAPLARI", 9, 0, 0, "-"},      {"85", "", 8, 85, 0, "-"},
        {"100.001", "KASA", 1, 10, 100, "A"},        {"104.001", "-", 1, 10, 104, "A"},
    };
    for (const auto &row : telling) {
        SCOPED_TRACE(row.hkod);
        const auto found = query(HspRow.arg(QLatin1String(row.hkod)));
        ASSERT_EQ(found.size(), 1u);
        const QVariantList &r = found[0];
        EXPECT_EQ(r[1].toString(), QString::fromUtf8(row.name));
        EXPECT_EQ(r[2].toInt(), row.hsinif);
        EXPECT_EQ(r[3].toInt(), row.hgrubu);
        EXPECT_EQ(r[4].toInt(), row.kebir);
        EXPECT_EQ(r[5].isNull() ? QStringLiteral("NULL") : r[5].toString(),
                  QString::fromLatin1(row.hkod).contains(u'.') ? QStringLiteral("001") : QStringLiteral("NULL"));
        EXPECT_TRUE(r[6].isNull() && r[7].isNull());
        EXPECT_EQ(r[8].toString(), QStringLiteral("I"));
        EXPECT_EQ(r[9].toString(), QLatin1String(row.bilanco));
    }

    EXPECT_EQ(query(QStringLiteral("SELECT MUAVIN_HANE, TALI_HANE, DETAY_HANE, SEVIYE, AB7, AYRAC, ALFADURUM, "
                                   "CALIS_AY_KONT FROM PARAMETRE")),
              (std::vector<QVariantList>{{3, 3, 3, "M", "A", ".", "S", 0}}));
    EXPECT_EQ(query(QStringLiteral("SELECT YENINO, TAHSILNO1, MAHSUPNO1, TEDIYENO1, ORTAK_NO, OZEL1, TIP, ID FROM NEWFIS")),
              (std::vector<QVariantList>{{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, "O", 1}}));

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GELGIDM")), 67);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GELGIDA")), 67);
    EXPECT_EQ(query(QStringLiteral("SELECT SIRAKOD, ACIKLAMA, SINIF, UGRUP, AGRUP, ANA, TUR, TIP, SEVIYE FROM GELGIDM "
                                   "WHERE SIRAKOD IN ('1', '11') ORDER BY SIRAKOD")),
              (std::vector<QVariantList>{{"1", "SATIŞLAR", "1", "0", "0", "1", "E", "M", "M"},
                                         {"11", "Otomobil", "1", "11", "0", "1", "E", "D", "D"}}));
    EXPECT_EQ(query(QStringLiteral("SELECT SIRAKOD, MUHKOD, SAYI FROM GELGIDA WHERE SIRAKOD='11'")),
              (std::vector<QVariantList>{{"11", "600.01.1", 1}}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GELGIDA WHERE LEFT(MUHKOD, 4) NOT IN "
                                   "('600.', '621.', '689.', '740.', '760.', '770.', '780.')")),
              0);
}

TEST_F(ChartTest, LevelsDigitCountsAndSeparatorShapeTheCodes)
{
    const struct {
        const char *name, *seviye;
        int muavin, tali, detay;
        const char *ayrac;
        int rows;
        std::vector<const char *> codes; // built below main account 320
    } cases[] = {
        {"tali", "T", 3, 3, 3, ".", 1491, {"320.001", "320.001.001"}},
        {"detay", "D", 2, 1, 5, "-", 1955, {"320-01", "320-01-1", "320-01-1-00001"}},
        {"zero digits", "T", 0, 1, 3, "/", 1491, {"320/1", "320/1/1"}},
        {"no separator", "M", 3, 3, 3, "", 1027, {"320001"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM HSPLAN DELETE FROM GELGIDM DELETE FROM GELGIDA"));
        createChart(settings(c.seviye, c.muavin, c.tali, c.detay, c.ayrac));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN")), c.rows);
        QStringList expected;
        for (const char *code : c.codes)
            expected << QLatin1String(code);
        QStringList built;
        for (const QVariantList &row : query(QStringLiteral("SELECT HKOD, HESAP_ADI, BILANCOTIP FROM HSPLAN WHERE "
                                                            "KEBIR=320 AND MUAVIN IS NOT NULL ORDER BY HKOD"))) {
            built << row[0].toString();
            EXPECT_EQ(row[1].toString(), QStringLiteral("SATICILAR"));
            EXPECT_EQ(row[2].toString(), QStringLiteral("P"));
        }
        EXPECT_EQ(built, expected);
    }
    EXPECT_EQ(query(HspRow.arg(QStringLiteral("100001"))).size(), 1u);
}

TEST_F(ChartTest, RebuildReplacesTheChartKeepsNumberingAndStatementLines)
{
    createChart(settings("M", 3, 3, 3, "."));
    exec(QStringLiteral("INSERT INTO HSPLAN (HKOD, HESAP_ADI, KEBIR, MUAVIN) VALUES ('100.002', 'KASA 2', 100, '002')"));
    exec(QStringLiteral("UPDATE NEWFIS SET YENINO=57, TIP='X'"));
    exec(QStringLiteral("DELETE FROM GELGIDA WHERE SIRAKOD='11'"));

    ASSERT_TRUE(navirko::muhac(company, settings("D", 2, 1, 5, "-"), MuhacMode::Rebuild, prompter, [] {}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN")), 1955);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN WHERE HKOD LIKE '%.%'")), 0);
    EXPECT_EQ(query(QStringLiteral("SELECT YENINO, TIP FROM NEWFIS")), (std::vector<QVariantList>{{57.0, "X"}}));
    EXPECT_EQ(query(QStringLiteral("SELECT SEVIYE, MUAVIN_HANE, AYRAC FROM PARAMETRE")),
              (std::vector<QVariantList>{{"D", 2, "-"}}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GELGIDM")), 67);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GELGIDA")), 66);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, navirko::Prompter::Kind::Information);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Hesap Planı yeniden oluşturuldu!"));
}

TEST_F(ChartTest, RebuildIsRefusedWhileVouchersExist)
{
    createChart(settings("M", 3, 3, 3, "."));
    exec(QStringLiteral("INSERT INTO FIS (FIS_NO, FIS_TIP, TARIH) VALUES (1, 'M', '2026-01-02')"));

    EXPECT_FALSE(navirko::muhac(company, settings("D", 2, 1, 5, "-"), MuhacMode::Rebuild, prompter, [] {}));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, navirko::Prompter::Kind::Error);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Fiş Kayıtları Mevcut Hesap Planı Silinemez!"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN")), 1027);
    EXPECT_EQ(query(QStringLiteral("SELECT SEVIYE, AYRAC FROM PARAMETRE")), (std::vector<QVariantList>{{"M", "."}}));
}

TEST_F(ChartTest, DigitCountsAboveEightAreRefused)
{
    EXPECT_THROW(navirko::muhac(company, settings("M", 9, 3, 3, "."), MuhacMode::Create, prompter, [] {}),
                 std::runtime_error);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN")), 0);

    addCompany(QStringLiteral("CHART"), QStringLiteral("2026"));
    navirko::CompanyRegistry registryConnection{prompter};
    ASSERT_TRUE(registryConnection.connect());
    navirko::CompanyRecord record(registryConnection);
    ASSERT_TRUE(record.openExisting(QStringLiteral("CHART"), QStringLiteral("2026")));
    QString storedName;
    const navirko::RegistryValues values{{QStringLiteral("DETAY_HANE"), 9}};
    EXPECT_EQ(navirko::SaveCompany(record, values, {QStringLiteral("embedded"), QStringLiteral("CHART"),
                                                    QStringLiteral("2026")},
                                   update, prompter, storedName),
              navirko::SaveResult::Refused);
    navirko::RebuildChartOfAccounts(record, values, prompter);
    ASSERT_EQ(prompter.messages.size(), 2u);
    for (const auto &message : prompter.messages)
        EXPECT_EQ(message.text, QStringLiteral("Muavin, Tali ve Detay Hane Sayısı 8'den büyük olamaz."));
}
