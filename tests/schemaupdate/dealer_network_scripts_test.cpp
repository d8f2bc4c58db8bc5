// The change logs and marker of QProcBreko, and the stock card, form and
// price objects of QProcNewBreko and QProcTarven, on a created company.
#include "script_company.h"

namespace navirko::test {

TEST_F(ScriptCompany, ChangeLogsFollowVehiclesWorkOrdersAndSales)
{
    // Marker 5 sends a transferred new sale again, once.
    runScripts({QStringLiteral("QProcBreko")});
    exec(QStringLiteral("INSERT INTO LOG_ASATIS (SATIS_NO, LOG_STATE, LOG_PROC) VALUES (1, 1, 1)"));
    exec(QStringLiteral("DELETE FROM GUNCEL WHERE ID = 5"));
    runScripts({QStringLiteral("QProcBreko")});
    EXPECT_EQ(company(QStringLiteral("SELECT LOG_PROC FROM LOG_ASATIS")), (std::vector<QVariantList>{{0}}));
    EXPECT_EQ(company(QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID = 5")), (std::vector<QVariantList>{{1}}));
    exec(QStringLiteral("UPDATE LOG_ASATIS SET LOG_PROC = 1"));
    runScripts({QStringLiteral("QProcBreko")});
    EXPECT_EQ(company(QStringLiteral("SELECT LOG_PROC FROM LOG_ASATIS")), (std::vector<QVariantList>{{1}}));

    exec(QStringLiteral("INSERT INTO ARCPRTFY (PORTFOY_NO, SASE_NO) VALUES (1, 'SASE1')"));
    exec(QStringLiteral("UPDATE ARCPRTFY SET DURUM = 'S'"));
    exec(QStringLiteral("DELETE FROM ARCPRTFY"));
    EXPECT_EQ(company(QStringLiteral("SELECT SASE_NO, LOG_STATE FROM LOG_SASE ORDER BY LOG_ID")),
              (std::vector<QVariantList>{{"SASE1", 1}, {"SASE1", 2}, {"SASE1", 3}}));

    exec(QStringLiteral("INSERT INTO ISEMRI (IE_NO, KAPANDI) VALUES (7, 'H')"));
    exec(QStringLiteral("UPDATE ISEMRI SET KM = 5"));
    exec(QStringLiteral("UPDATE ISEMRI SET KAPANDI = 'E'"));
    exec(QStringLiteral("UPDATE ISEMRI SET KM = 6"));
    EXPECT_EQ(company(QStringLiteral("SELECT IE_NO, LOG_STATE FROM LOG_ISEMRI")), (std::vector<QVariantList>{{7.0, 2}}));

    exec(QStringLiteral("INSERT INTO ASATIS (SATIS_NO) VALUES (3)"));
    exec(QStringLiteral("EXEC SP_LOG_ISLENDI 'LOG_ASATIS', 100"));
    EXPECT_EQ(company(QStringLiteral("SELECT SATIS_NO, LOG_STATE, LOG_PROC FROM LOG_ASATIS ORDER BY LOG_ID")),
              (std::vector<QVariantList>{{1.0, 1, 1}, {3.0, 1, 1}}));
    EXPECT_THROW(exec(QStringLiteral("EXEC SP_LOG_ISLENDI 'YOK', 1")), dataaccess::DataAccessError);
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM MOD2MOD")), (std::vector<QVariantList>{{8}}));
}

TEST_F(ScriptCompany, StockCardsFormsAndListPrices)
{
    runScripts({QStringLiteral("QProcNewBreko"), QStringLiteral("QProcTarven")});
    exec(QStringLiteral("EXEC SP_STOKINSERT 'P1', 'Filtre', 'G1', 'AD', 18, 10, 15, 'TL'"));
    exec(QStringLiteral("EXEC SP_STOKINSERT 'P1', NULL, NULL, NULL, NULL, 11"));
    EXPECT_EQ(company(QStringLiteral("SELECT STOK_ADI_TR, GRUP_KOD, ALIS_FYT, SATIS_FYT, KAYNAK FROM STOK WHERE STOK_KOD_NO = 'P1'")),
              (std::vector<QVariantList>{{"Filtre", "G1", 11.0, 15.0, "D"}}));
    EXPECT_EQ(company(QStringLiteral("SELECT ESKI_ALIS_FYT, YENI_ALIS_FYT, ESKI_SATIS_FYT, YENI_SATIS_FYT FROM STOKLOG")),
              (std::vector<QVariantList>{{10.0, 11.0, 15.0, 15.0}}));

    exec(QStringLiteral("INSERT INTO BELGEFORM (BELGE_TIP, FORM_ADI, VARSAYILAN, FORM) VALUES ('FAT', 'Standart', 'E', 0x0102)"));
    EXPECT_EQ(company(QStringLiteral("DECLARE @ID INT EXEC SP_NEW_BELGEFORM 'FAT', 'Yeni', @ID OUTPUT SELECT @ID")),
              (std::vector<QVariantList>{{2}}));
    exec(QStringLiteral("INSERT INTO BELGEFORM (BELGE_TIP, FORM_ADI, VARSAYILAN) VALUES ('FAT', 'Diger', 'E')"));
    EXPECT_EQ(company(QStringLiteral("SELECT FORM_ADI, VARSAYILAN, ISNULL(DATALENGTH(FORM), 0) FROM BELGEFORM ORDER BY FORM_ID")),
              (std::vector<QVariantList>{{"Standart", "H", 2}, {"Yeni", "H", 2}, {"Diger", "E", 0}}));
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM BELGEFORMLOG WHERE ISLEM = 'I'")), (std::vector<QVariantList>{{3}}));

    exec(QStringLiteral("INSERT INTO STOKBARKOD (BARKOD, STOK_KOD_NO) VALUES ('869', 'P1')"));
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO STOKBARKOD (BARKOD, STOK_KOD_NO) VALUES ('870', 'YOK')")),
                 dataaccess::DataAccessError);
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM STOKBARKOD")), (std::vector<QVariantList>{{1}}));

    exec(QStringLiteral("INSERT INTO TARVENSTOK (STOK_KOD_NO, LISTE_FYT) VALUES ('P1', 15)"));
    exec(QStringLiteral("EXEC SP_SET_STOKFYT 'P1', 20, 'EUR'"));
    EXPECT_EQ(company(QStringLiteral("SELECT ESKI_FYT, YENI_FYT, (SELECT SATIS_FYT FROM STOK WHERE STOK_KOD_NO = 'P1'), "
                                     "(SELECT LISTE_FYT FROM TARVENSTOK) FROM TARVENFYT")),
              (std::vector<QVariantList>{{15.0, 20.0, 20.0, 20.0}}));
    exec(QStringLiteral("EXEC SP_KCR_INSUPD 'C1', 'T1', 1000, 30"));
    exec(QStringLiteral("EXEC SP_KCR_INSUPD 'C1', 'T1', 2000, 45"));
    EXPECT_EQ(company(QStringLiteral("SELECT CARI_KOD, KREDI_LIMIT, VADE_GUN FROM KCR")),
              (std::vector<QVariantList>{{"C1", 2000.0, 45}}));
}

} // namespace navirko::test
