// DatabaseGuncelle552 on a company made by the real creation code.
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "support/catalogue_snapshot.h"
#include "update_site.h"

#include <QRegularExpression>

namespace navirko::test {

namespace {

const QString kModelMessage = QStringLiteral("Lütfen Navirko Senkronizasyondan Model Bilgilerini Güncelleyiniz.");

class Step552Test : public CreatedCompany {
protected:
    // Sets the company's year in the registry and reads FIRMALAR again.
    void setYear(const QString &year)
    {
        UpdateSite::run(QStringLiteral("FIRMANAV"), QStringLiteral("UPDATE FIRMALAR SET YILI='%1'").arg(year));
        engine.FirmalarTab.open(engine.DatabaseFirma);
    }

    // Runs the step under edition and returns the lines it reported, less
    // the columns it could not add to tables that other steps create.
    QStringList update(int edition)
    {
        SelectEdition(edition);
        prompter.reportLines.clear();
        engine.DatabaseGuncelle552();
        static const QRegularExpression missingTable(QStringLiteral("^Tablo Mevcut Değil !!! "));
        QStringList lines = prompter.reportLines;
        lines.removeIf([](const QString &line) { return line.contains(missingTable); });
        return lines;
    }

    CatalogueSnapshot snapshot() const { return SnapshotOf(settingsFor(kCompany)); }

    // Key columns and uniqueness of an index, as the catalogue procedure gives them.
    QVariantList indexShape(const QString &table, const QString &index) const
    {
        const auto result = rows(kCompany, QStringLiteral("sp_indexes_rowset %1, %2").arg(table, index));
        return {int(result.size()), result.empty() ? QVariant() : result.front().value(7)};
    }
};

} // namespace

TEST_F(Step552Test, SecondRunChangesNothing)
{
    for (int edition : {10, 3, 2, 6, 7}) {
        SCOPED_TRACE(edition);
        update(edition);
        const CatalogueSnapshot before = snapshot();
        EXPECT_EQ(update(edition), QStringList());
        const CatalogueSnapshot after = snapshot();
        EXPECT_TRUE(before == after) << SnapshotDifference(before, after).toStdString();
    }
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT PI_KOD, P, I FROM PI ORDER BY PI_KOD")),
              (std::vector<QVariantList>{{QStringLiteral("I"), 0, 1}, {QStringLiteral("P"), 1, 0}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM GT WHERE TG + TM = 1")), QStringLiteral("4"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM FYTEND")), QStringLiteral("4"));
    // The YTL row is inserted and, the company's year being after 2008, called TL by 552_1.
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM DOVIZ WHERE DOVIZ_KODU='YTL'")), QStringLiteral("0"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM DOVIZ WHERE DOVIZ_KODU='TL'")), QStringLiteral("1"));
}

// Marker 1 (model reset) waits for a year other than 2005, marker 7 (stock
// origin) for one other than 2006; both run once.
struct YearCase {
    const char *year;
    bool modelsCleared;
    bool originSet;
};

void PrintTo(const YearCase &c, std::ostream *os)
{
    *os << c.year;
}

class Step552YearTest : public Step552Test, public ::testing::WithParamInterface<YearCase> {};

TEST_P(Step552YearTest, ModelResetAndStockOriginRunOnce)
{
    const YearCase c = GetParam();
    setYear(QLatin1String(c.year));
    UpdateSite::run(kCompany, QStringLiteral("INSERT INTO MODELKOD (MODEL_KOD) VALUES ('M1') "
                                             "INSERT INTO MODEL (ARC_MODEL_KODU, MARKA, MODEL) VALUES ('A1','FORD','M1') "
                                             "INSERT INTO STOK (STOK_KOD_NO, KAYNAK) VALUES ('S1','Y')"));
    const QStringList lines = update(3);
    EXPECT_EQ(lines.contains(kModelMessage), c.modelsCleared) << lines.join(u'\n').toStdString();
    const QString remaining = c.modelsCleared ? QStringLiteral("0") : QStringLiteral("1");
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM MODEL")), remaining);
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM MODELKOD")), remaining);
    if (c.modelsCleared) {
        EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT ARC_MODEL_KODU FROM MODEL_SIL_BAK")), QStringLiteral("A1"));
    }
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT KAYNAK FROM STOK WHERE STOK_KOD_NO='S1'")),
              c.originSet ? QStringLiteral("D") : QStringLiteral("Y"));

    UpdateSite::run(kCompany, QStringLiteral("INSERT INTO MODEL (ARC_MODEL_KODU) VALUES ('A2') "
                                             "INSERT INTO STOK (STOK_KOD_NO, KAYNAK) VALUES ('S2','Y')"));
    EXPECT_FALSE(update(3).contains(kModelMessage));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM MODEL WHERE ARC_MODEL_KODU='A2'")), QStringLiteral("1"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT KAYNAK FROM STOK WHERE STOK_KOD_NO='S2'")), QStringLiteral("Y"));
}

INSTANTIATE_TEST_SUITE_P(Years, Step552YearTest,
                         ::testing::Values(YearCase{"2005", false, true}, YearCase{"2006", true, false},
                                           YearCase{"2024", true, true}),
                         [](const ::testing::TestParamInfo<YearCase> &info) { return std::string(info.param.year); });

TEST_F(Step552Test, WorkOrderLinesSharingANumberAreReportedBeforeTheKeyBecomesUnique)
{
    UpdateSite::run(kCompany, QStringLiteral("DROP INDEX ISEAYRIN.ISEAYRIN0 "
                                             "ALTER TABLE ISEAYRIN ADD ISEMRI_NO float NULL, SIRANO smallint NULL, FYILI smallint NULL"));
    UpdateSite::run(kCompany, QStringLiteral("CREATE INDEX Iseayrin0 ON ISEAYRIN (ISEMRI_NO, SIRANO, FYILI, STOK_KOD_NO) "
                                             "INSERT INTO ISEAYRIN (IE_NO, SIRA_NO, ISEMRI_NO, SIRANO) VALUES (1, 1, 7, 2) "
                                             "INSERT INTO ISEAYRIN (IE_NO, SIRA_NO, ISEMRI_NO, SIRANO) VALUES (1, 2, 7, 2) "
                                             "INSERT INTO ISEAYRIN (IE_NO, SIRA_NO, ISEMRI_NO, SIRANO) VALUES (1, 3, 7, 3) "
                                             "INSERT INTO ISEAYRIN (IE_NO, SIRA_NO, ISEMRI_NO, SIRANO) VALUES (2, 1, 12, 1) "
                                             "INSERT INTO ISEAYRIN (IE_NO, SIRA_NO, ISEMRI_NO, SIRANO) VALUES (2, 2, 12, 1)"));
    EXPECT_EQ(update(10), (QStringList{QStringLiteral("FIRMA/2024: Yedek Parçada sıra nosu aynı olan kayıtları düzeltiniz!"),
                                       QStringLiteral("İşemri:7 / Sırano:2"), QStringLiteral("İşemri:12 / Sırano:1")}));
    EXPECT_EQ(indexShape(QStringLiteral("ISEAYRIN"), QStringLiteral("Iseayrin0")), (QVariantList{4, false}));

    UpdateSite::run(kCompany, QStringLiteral("DELETE FROM ISEAYRIN WHERE SIRA_NO = 2"));
    EXPECT_EQ(update(10), QStringList());
    EXPECT_EQ(indexShape(QStringLiteral("ISEAYRIN"), QStringLiteral("Iseayrin0")), (QVariantList{3, true}));
}

TEST_F(Step552Test, UniqueChassisAndClaimIndexesBecomeNonUnique)
{
    UpdateSite::run(kCompany, QStringLiteral("ALTER TABLE ASATIS ADD SASE_NO varchar(17) NULL "
                                             "ALTER TABLE CLAIMM ADD CL_ISEMRI varchar(11) NULL"));
    UpdateSite::run(kCompany, QStringLiteral("CREATE UNIQUE INDEX IX_ASATIS ON ASATIS (SASE_NO) "
                                             "CREATE UNIQUE INDEX IX_CLAIMM ON CLAIMM (CL_ISEMRI)"));
    update(10);
    EXPECT_EQ(indexShape(QStringLiteral("ASATIS"), QStringLiteral("IX_ASATIS")), (QVariantList{1, false}));
    EXPECT_EQ(indexShape(QStringLiteral("CLAIMM"), QStringLiteral("IX_CLAIMM")), (QVariantList{1, false}));
}

TEST_F(Step552Test, SalesInvoiceDebtFollowsTheInvoiceAndDeletedServiceInvoicesAreLogged)
{
    UpdateSite::run(kCompany, QStringLiteral(
        "INSERT INTO SATIS (SATIS_NO, FATURA_NO, CARI_KOD, NET_TUTAR) VALUES (1, 'F1', 'C1', 118) "
        "INSERT INTO CARIHRK (FIS_NO, SIRA_NO, CARI_KOD, ISLEM_TIP, BELGE_NO, BORC) VALUES (1, 1, 'C1', 'S', 'F1', 100) "
        "INSERT INTO CARIHRK (FIS_NO, SIRA_NO, CARI_KOD, ISLEM_TIP, BELGE_NO, BORC) VALUES (1, 2, 'C1', 'T', 'F1', 5) "
        "INSERT INTO CARIHRK (FIS_NO, SIRA_NO, CARI_KOD, ISLEM_TIP, BELGE_NO, BORC) VALUES (1, 3, 'C2', 'S', 'F1', 7) "
        "INSERT INTO SERFAT (FATURA_NO, CARI_KOD, NET_TUTAR) VALUES (9, 'C1', 50)"));
    update(10);
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT BORC FROM CARIHRK ORDER BY SIRA_NO")),
              (std::vector<QVariantList>{{118.0}, {5.0}, {7.0}}));
    UpdateSite::run(kCompany, QStringLiteral("DELETE FROM SERFAT WHERE FATURA_NO = 9"));
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT FATURA_NO, CARI_KOD, NET_TUTAR, LOG_STATE FROM LOG_SERFAT")),
              (std::vector<QVariantList>{{9.0, QStringLiteral("C1"), 50.0, 3}}));
}

} // namespace navirko::test
