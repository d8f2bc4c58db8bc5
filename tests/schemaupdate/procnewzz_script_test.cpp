// The parameter, dealer data, FIFO and stock code objects of QProcNewZZ at
// work on a company made by the creation code.
#include "script_company.h"

namespace navirko::test {

namespace {

class ProcNewZZTest : public ScriptCompany {
protected:
    void SetUp() override
    {
        ScriptCompany::SetUp();
        runScripts({QStringLiteral("QProcNewZZ")});
    }
};

} // namespace

TEST_F(ProcNewZZTest, SetParamlistInsertsThenUpdates)
{
    const QString row = QStringLiteral("SELECT NUM1, TEXT1, PRM_ID, CASE WHEN INS_DATE IS NULL THEN 0 ELSE 1 END, "
                                       "CASE WHEN UPD_DATE >= INS_DATE THEN 1 ELSE 0 END FROM PARAMLIST");
    exec(QStringLiteral("EXEC SP_SET_PARAMLIST 1, 2, 'SERVIS', 10, NULL, NULL, 'ilk'"));
    EXPECT_EQ(company(row), (std::vector<QVariantList>{{10.0, "ilk", 0, 1, 1}}));
    exec(QStringLiteral("UPDATE PARAMLIST SET UPD_DATE = '20000101'"));
    exec(QStringLiteral("EXEC SP_SET_PARAMLIST 1, 2, 'SERVIS', 20, NULL, NULL, 'ikinci', NULL, NULL, NULL, NULL, 7"));
    EXPECT_EQ(company(row), (std::vector<QVariantList>{{20.0, "ikinci", 7, 1, 1}}));

    EXPECT_EQ(company(QStringLiteral("EXEC SP_GET_PARAMLIST 1, 2, 'SERVIS'")).size(), 1u);
    EXPECT_TRUE(company(QStringLiteral("EXEC SP_GET_PARAMLIST 1, 2, 'YOK'")).empty());
    EXPECT_EQ(company(QStringLiteral("SELECT dbo.FN_GET_PARAMNUM(1, 2, 'SERVIS', 0), dbo.FN_GET_PARAMNUM(1, 2, 'YOK', -1), "
                                     "dbo.FN_GET_PARAMTEXT(1, 2, 'SERVIS', 'x'), dbo.FN_GET_PARAMTEXT(9, 2, 'SERVIS', 'x')")),
              (std::vector<QVariantList>{{20.0, -1.0, "ikinci", "x"}}));
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO PARAMLIST (KEY1, KEY2, KEY3, PRM_ID) VALUES (1, 2, 'SERVIS', 0)")),
                 dataaccess::DataAccessError);
}

TEST_F(ProcNewZZTest, DealerDataIsOneRowPerTypeAndKeys)
{
    exec(QStringLiteral("EXEC SP_INS_BAYIDATA 'SATIS', 2024, 1, 0, NULL, 5"));
    exec(QStringLiteral("EXEC SP_INS_BAYIDATA 'SATIS', 2024, 1, 0, NULL, 7"));
    exec(QStringLiteral("EXEC SP_INS_BAYIDATA 'SATIS', 2024, 1, 0, 'X', 9"));
    EXPECT_EQ(company(QStringLiteral("SELECT DATA_ID, ISNULL(KEY4, '-'), NUM1, CASE WHEN UPD_DATE IS NULL THEN 0 ELSE 1 END "
                                     "FROM BAYIDATA ORDER BY DATA_ID")),
              (std::vector<QVariantList>{{1, "-", 7.0, 1}, {2, "X", 9.0, 0}}));
}

TEST_F(ProcNewZZTest, CustomerDebitsCloseOldestFirst)
{
    const char *movements[] = {"1, 'C1', '20240101', 100, 0", "2, 'C1', '20240201', 50, 0",
                               "3, 'C1', '20240115', 0, 80", "4, 'C1', '20240301', 0, 40", "5, 'C2', '20240101', 0, 999"};
    for (const char *m : movements)
        exec(QStringLiteral("INSERT INTO CARIHRK (FIS_NO, CARI_KOD, TARIH, BORC, ALACAK, SIRA_NO) VALUES (%1, 1)")
                 .arg(QLatin1String(m)));
    exec(QStringLiteral("EXEC SP_CHFIFO_HESAPLA 'C1'"));
    exec(QStringLiteral("EXEC SP_CHFIFO_HESAPLA 'C1'"));
    EXPECT_EQ(company(QStringLiteral("SELECT BORC_FIS, ALACAK_FIS, TUTAR, CONVERT(CHAR(8), KAPAMA_TRH, 112) FROM CHFIFO "
                                     "ORDER BY BORC_FIS, ALACAK_FIS")),
              (std::vector<QVariantList>{{1.0, 3.0, 80.0, "20240115"}, {1.0, 4.0, 20.0, "20240301"}, {2.0, 4.0, 20.0, "20240301"}}));
    EXPECT_EQ(company(QStringLiteral("SELECT FIS_NO, KALAN FROM V_CHFIFO_ACIK ORDER BY FIS_NO")),
              (std::vector<QVariantList>{{1.0, 0.0}, {2.0, 30.0}}));
}

TEST_F(ProcNewZZTest, StockIssuesTakeTheOldestCostLayersFirst)
{
    exec(QStringLiteral("EXEC SP_STOKFIFO_GIRIS 'P1', 1, '20240101', 10, 5"));
    exec(QStringLiteral("EXEC SP_STOKFIFO_GIRIS 'P1', 2, '20240201', 10, 7"));
    const QString issue = QStringLiteral("DECLARE @M FLOAT EXEC SP_STOKFIFO_CIKIS 'P1', %1, @M OUTPUT SELECT @M");
    EXPECT_EQ(company(issue.arg(15)), (std::vector<QVariantList>{{85.0}}));
    EXPECT_EQ(company(QStringLiteral("SELECT KALAN, DEGER FROM V_STOKFIFO")), (std::vector<QVariantList>{{5.0, 35.0}}));
    // Beyond the layers the last price counts.
    EXPECT_EQ(company(issue.arg(8)), (std::vector<QVariantList>{{56.0}}));
    EXPECT_TRUE(company(QStringLiteral("SELECT * FROM V_STOKFIFO")).empty());
}

TEST_F(ProcNewZZTest, StockCodeChangeRenamesCardAndMovementsUnlessTheCodeIsTaken)
{
    exec(QStringLiteral("INSERT INTO STOK (STOK_KOD_NO, STOK_ADI_TR) VALUES ('A1', 'Filtre')"));
    exec(QStringLiteral("INSERT INTO STOK (STOK_KOD_NO, STOK_ADI_TR) VALUES ('B1', 'Balata')"));
    exec(QStringLiteral("INSERT INTO ALISAYR (ALIS_NO, SIRA_NO, STOK_KODU) VALUES (1, 1, 'A1')"));
    exec(QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO) VALUES (1, 1, 'A1')"));
    exec(QStringLiteral("INSERT INTO STKAYTMP (STOK_KOD, YENI_KOD) VALUES ('A1', 'B1')"));
    EXPECT_THROW(exec(QStringLiteral("EXEC SP_STOKKOD_DEGIS 'ali'")), dataaccess::DataAccessError);
    EXPECT_EQ(FirstColumn(company(QStringLiteral("SELECT STOK_KOD_NO FROM STOK ORDER BY 1"))), (QStringList{"A1", "B1"}));

    exec(QStringLiteral("UPDATE STKAYTMP SET YENI_KOD = 'A2'"));
    exec(QStringLiteral("EXEC SP_STOKKOD_DEGIS 'ali'"));
    EXPECT_EQ(company(QStringLiteral("SELECT (SELECT STOK_KODU FROM ALISAYR), (SELECT STOK_KOD_NO FROM DEPOHRK), "
                                     "(SELECT COUNT(*) FROM STOK WHERE STOK_KOD_NO = 'A2'), (SELECT COUNT(*) FROM STKAYTMP)")),
              (std::vector<QVariantList>{{"A2", "A2", 1, 0}}));
    EXPECT_EQ(company(QStringLiteral("SELECT ESKI_KOD, YENI_KOD, USER_NAME FROM STOKKODDEGIS")),
              (std::vector<QVariantList>{{"A1", "A2", "ali"}}));
}

TEST_F(ProcNewZZTest, MessagesAndRatesFromTheirSources)
{
    exec(QStringLiteral("INSERT INTO SMSSABLON VALUES ('RND', 'Randevu', 'Sayın {1}, randevunuz {2} tarihindedir.')"));
    exec(QStringLiteral("EXEC SP_SMSKUYRUK_EKLE 'RND', '5321112233', 'Ali Veli', '01.03.2024'"));
    EXPECT_EQ(company(QStringLiteral("SELECT GSM, METIN, DURUM FROM SMSKUYRUK")),
              (std::vector<QVariantList>{{"5321112233", "Sayın Ali Veli, randevunuz 01.03.2024 tarihindedir.", "B"}}));

    exec(QStringLiteral("INSERT INTO KURGUNCEL (DOVIZ_KODU, TARIH, ALIS, SATIS) VALUES ('USD', '20240301', 31, 32)"));
    exec(QStringLiteral("INSERT INTO KURGUNCEL (DOVIZ_KODU, TARIH, ALIS, SATIS) VALUES ('EUR', '20240301', 33, 34)"));
    exec(QStringLiteral("INSERT INTO KURGUNCEL (DOVIZ_KODU, TARIH, ALIS, SATIS) VALUES ('EUR', '20240302', 35, 36)"));
    exec(QStringLiteral("INSERT INTO KURDEGER (DOVIZ_KODU, TARIH, ALIS, SATIS) VALUES ('USD', '20240301', 1, 1)"));
    exec(QStringLiteral("EXEC SP_KURGUNCEL_AKTAR '20240301'"));
    EXPECT_EQ(company(QStringLiteral("SELECT DOVIZ_KODU, ALIS, SATIS FROM KURDEGER WHERE TARIH >= '20240301' ORDER BY 1")),
              (std::vector<QVariantList>{{"EUR", 33.0, 34.0}, {"USD", 31.0, 32.0}}));
}

} // namespace navirko::test
