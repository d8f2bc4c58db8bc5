// The module log, second-hand vehicle, expense voucher, instalment and cash
// day objects of QProcZZ at work on a company made by the creation code.
#include "schemaupdate/update_run.h"
#include "script_company.h"

namespace navirko::test {

namespace {

const QString kModule = QStringLiteral("KORALDATAGUN");

class ProcZZTest : public ScriptCompany {
protected:
    void SetUp() override
    {
        ScriptCompany::SetUp();
        runScripts({QStringLiteral("QProcZZ")});
    }
};

} // namespace

TEST_F(ProcZZTest, ModuleLogKeepsTheLatestCallPerClientAndModule)
{
    EXPECT_TRUE(engine.getmodulog(kModule, QStringLiteral("8.40")));
    engine.setmodulog(1, kModule, QStringLiteral("8.40"), QStringLiteral("ali"), QStringLiteral("ilk"));
    engine.setmodulog(2, kModule, QStringLiteral("8.48"), QStringLiteral("veli"), QStringLiteral("ikinci"));
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    const QString logged = QStringLiteral("SELECT RTRIM(MODULNAME), MODULVER, USERNAME, ISNULL(LOG_TYPE, 0), "
                                          "ISNULL(LOG_DETAIL, '-'), CASE WHEN LOGINTIME IS NULL THEN 0 ELSE 1 END "
                                          "FROM MODULOG ORDER BY MODULNAME, MODULVER");
    EXPECT_EQ(company(logged), (std::vector<QVariantList>{{kModule, "8.48", "veli", 2, "ikinci", 1}}));
    EXPECT_FALSE(engine.getmodulog(kModule, QStringLiteral("8.40")));
    EXPECT_TRUE(engine.getmodulog(kModule, QStringLiteral("8.48")));

    // The short form on the same connection keeps type and detail; another
    // client (here another connection) gets rows of its own.
    dataaccess::Statement sameClient(engine.Database1);
    sameClient.setText(QStringLiteral("EXEC SP_SET_MODULOG '%1', '8.49', 'ayse'").arg(kModule));
    sameClient.execute();
    exec(QStringLiteral("EXEC SP_SET_MODULOG '%1', '8.50', 'can'").arg(kModule));
    exec(QStringLiteral("EXEC SP_SET_MODULOG 'STOK', '1.0', 'can'"));
    EXPECT_EQ(company(logged), (std::vector<QVariantList>{{kModule, "8.49", "ayse", 2, "ikinci", 1},
                                                          {kModule, "8.50", "can", 0, "-", 1},
                                                          {"STOK", "1.0", "can", 0, "-", 1}}));
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(DISTINCT NETADDR), COUNT(DISTINCT NETPROT) FROM MODULOG")),
              (std::vector<QVariantList>{{2, 1}}));

    exec(QStringLiteral("UPDATE MODULOG SET LOGINTIME = '20240301' WHERE MODULVER = '8.49'"));
    exec(QStringLiteral("UPDATE MODULOG SET LOGINTIME = '20240105' WHERE MODULVER = '1.0'"));
    exec(QStringLiteral("UPDATE MODULOG SET LOGINTIME = '20240201' WHERE MODULVER = '8.50'"));
    const auto since = [&](const QString &date) {
        QStringList versions;
        for (const QVariantList &row : company(QStringLiteral("EXEC SP_GET_MODULOG %1").arg(date)))
            versions << row.value(5).toString();
        return versions;
    };
    EXPECT_EQ(since(QStringLiteral("NULL")), (QStringList{"1.0", "8.50", "8.49"}));
    EXPECT_EQ(since(QStringLiteral("'20240105'")), (QStringList{"8.50", "8.49"}));
}

TEST_F(ProcZZTest, UpdatesAreLoggedAndAnOlderProgramIsStopped)
{
    UpdateRun run{engine};
    ASSERT_TRUE(run.connectRegistry());
    run.runUpdate(UpdateSteps::Otv, false);
    const QString module = ActiveEdition().Modules[1];
    const QString version = EditionTable(2).Version;
    EXPECT_EQ(company(QStringLiteral("SELECT RTRIM(MODULNAME), MODULVER, LOG_TYPE FROM MODULOG")),
              (std::vector<QVariantList>{{module, version, 1}}));
    EXPECT_TRUE(prompter.messages.empty());

    // A later release logged by another client: this program may not update.
    exec(QStringLiteral("EXEC SP_SET_MODULOG '%1', '%2~', 'yeni'").arg(module, version));
    prompter.reportLines.clear();
    run.runUpdate(UpdateSteps::Otv, false);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    EXPECT_EQ(processControl.endRequests, 1);
}

TEST_F(ProcZZTest, SecondHandVehicleFollowsItsPurchaseAndSale)
{
    const QString durum = QStringLiteral("SELECT DURUM, ALIS_ID, ISNULL(SATIS_ID, 0) FROM IKI_ARAC WHERE ARAC_ID = 1");
    exec(QStringLiteral("INSERT INTO IKI_ARAC (ARAC_ID, PLAKA, DURUM) VALUES (1, '34ABC01', 'X')"));
    exec(QStringLiteral("INSERT INTO IKI_AALIS (ALIS_ID, ARAC_ID, NET_TUTAR) VALUES (10, 1, 100000)"));
    EXPECT_EQ(company(durum), (std::vector<QVariantList>{{"S", 10.0, 0.0}}));

    exec(QStringLiteral("INSERT INTO IKI_MASRAFTIP (MASRAF_TIP, ADI, MALIYETE_EKLE) VALUES ('BOYA', 'Boya', 'E')"));
    exec(QStringLiteral("INSERT INTO IKI_MASRAFTIP (MASRAF_TIP, ADI, MALIYETE_EKLE) VALUES ('YIKAMA', 'Yıkama', 'H')"));
    exec(QStringLiteral("INSERT INTO IKI_MASRAF (MASRAF_ID, ARAC_ID, MASRAF_TIP, TUTAR) VALUES (1, 1, 'BOYA', 2500)"));
    exec(QStringLiteral("INSERT INTO IKI_MASRAF (MASRAF_ID, ARAC_ID, MASRAF_TIP, TUTAR) VALUES (2, 1, 'YIKAMA', 300)"));
    exec(QStringLiteral("INSERT INTO IKI_MASRAF (MASRAF_ID, ARAC_ID, MASRAF_TIP, TUTAR) VALUES (3, 1, NULL, 200)"));
    EXPECT_EQ(company(QStringLiteral("EXEC SP_IKI_MALIYET 1")), (std::vector<QVariantList>{{1.0, 100000.0, 2700.0, 102700.0}}));

    exec(QStringLiteral("INSERT INTO IKI_SATIS (SATIS_ID, ARAC_ID, NET_TUTAR) VALUES (20, 1, 120000)"));
    EXPECT_EQ(company(durum), (std::vector<QVariantList>{{"T", 10.0, 20.0}}));
    runScripts({QStringLiteral("QviewIKI")});
    EXPECT_EQ(company(QStringLiteral("SELECT MALIYET, SATIS_TUTARI, KAR FROM V_IKI_EL_MALIYET")),
              (std::vector<QVariantList>{{102700.0, 120000.0, 17300.0}}));
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO IKI_SATIS (SATIS_ID, ARAC_ID) VALUES (21, 1)")), dataaccess::DataAccessError);
    EXPECT_THROW(exec(QStringLiteral("DELETE FROM IKI_ARAC WHERE ARAC_ID = 1")), dataaccess::DataAccessError);
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM IKI_SATIS")), (std::vector<QVariantList>{{1}}));

    exec(QStringLiteral("DELETE FROM IKI_SATIS WHERE SATIS_ID = 20"));
    EXPECT_EQ(company(durum), (std::vector<QVariantList>{{"S", 10.0, 0.0}}));
    exec(QStringLiteral("UPDATE IKI_ARAC SET DURUM = 'X'"));
    exec(QStringLiteral("EXEC SP_IKI_ARAC_DURUM 1"));
    EXPECT_EQ(company(durum), (std::vector<QVariantList>{{"S", 10.0, 0.0}}));

    const QString next = QStringLiteral("DECLARE @NO FLOAT EXEC SP_IKI_YENINO '%1', @NO OUTPUT SELECT @NO");
    EXPECT_EQ(company(next.arg(QStringLiteral("ARAC"))), (std::vector<QVariantList>{{1.0}}));
    EXPECT_EQ(company(next.arg(QStringLiteral("ARAC"))), (std::vector<QVariantList>{{2.0}}));
    EXPECT_EQ(company(next.arg(QStringLiteral("SATIS"))), (std::vector<QVariantList>{{1.0}}));
}

TEST_F(ProcZZTest, ExpenseVoucherTotalsFollowItsLines)
{
    const QString totals = QStringLiteral("SELECT TOPLAM, KDV_TOPLAM, GENEL_TOPLAM FROM FISG WHERE FIS_NO = 5");
    exec(QStringLiteral("INSERT INTO FISG (FIS_NO, CARI_KOD) VALUES (5, 'C1')"));
    exec(QStringLiteral("INSERT INTO FISGA (FIS_NO, SIRA_NO, TUTAR, KDV_TUTARI) VALUES (5, 1, 100, 18)"));
    exec(QStringLiteral("INSERT INTO FISGA (FIS_NO, SIRA_NO, TUTAR, KDV_TUTARI) VALUES (5, 2, 50, 4)"));
    EXPECT_EQ(company(totals), (std::vector<QVariantList>{{150.0, 22.0, 172.0}}));
    exec(QStringLiteral("UPDATE FISGA SET TUTAR = 200, KDV_TUTARI = 36 WHERE SIRA_NO = 1"));
    exec(QStringLiteral("DELETE FROM FISGA WHERE SIRA_NO = 2"));
    EXPECT_EQ(company(totals), (std::vector<QVariantList>{{200.0, 36.0, 236.0}}));

    exec(QStringLiteral("UPDATE FISG SET MUH_AKTAR = 'E'"));
    EXPECT_THROW(exec(QStringLiteral("EXEC SP_FISG_SIL 5")), dataaccess::DataAccessError);
    exec(QStringLiteral("UPDATE FISG SET MUH_AKTAR = 'H'"));
    exec(QStringLiteral("EXEC SP_FISG_SIL 5"));
    EXPECT_EQ(company(QStringLiteral("SELECT (SELECT COUNT(*) FROM FISG), (SELECT COUNT(*) FROM FISGA)")),
              (std::vector<QVariantList>{{0, 0}}));
}

TEST_F(ProcZZTest, InstalmentsSplitTheOpenAmountMonthByMonth)
{
    exec(QStringLiteral("INSERT INTO SATTAKSIT (TAKSIT_ID, TUTAR, PESINAT, TAKSIT_SAY, ILK_VADE) "
                        "VALUES (1, 1100, 100, 3, '20240131')"));
    exec(QStringLiteral("EXEC SP_SATTAKSIT_OLUSTUR 1"));
    EXPECT_EQ(company(QStringLiteral("SELECT TAKSIT_NO, CONVERT(CHAR(8), VADE_TRH, 112), CAST(TUTAR AS DECIMAL(10,2)) "
                                     "FROM SATTAKSITAYR ORDER BY TAKSIT_NO")),
              (std::vector<QVariantList>{{1, "20240131", "333.33"}, {2, "20240229", "333.33"}, {3, "20240331", "333.34"}}));
    exec(QStringLiteral("UPDATE SATTAKSITAYR SET ODENEN = TUTAR WHERE TAKSIT_NO = 1"));
    EXPECT_EQ(company(QStringLiteral("SELECT CAST(KALAN AS DECIMAL(10,2)) FROM SATTAKSIT")),
              (std::vector<QVariantList>{{"666.67"}}));
}

TEST_F(ProcZZTest, CashDayClosesFromItsMovementsAndStaysClosed)
{
    exec(QStringLiteral("INSERT INTO KASAGUN (KASA_KOD, TARIH, KALAN, KAPALI) VALUES ('K1', '20240301', 500, 'E')"));
    exec(QStringLiteral("INSERT INTO KASAHRKT (FIS_NO, TARIH, KASA_KOD, ISLEM_TIP, TUTAR) VALUES "
                        "(1, '20240302 10:00', 'K1', 'G', 300)"));
    exec(QStringLiteral("INSERT INTO KASAHRKT (FIS_NO, TARIH, KASA_KOD, ISLEM_TIP, TUTAR) VALUES "
                        "(2, '20240302 16:00', 'K1', 'C', 120)"));
    exec(QStringLiteral("INSERT INTO KASAHRKT (FIS_NO, TARIH, KASA_KOD, ISLEM_TIP, TUTAR) VALUES "
                        "(3, '20240303', 'K1', 'G', 999)"));
    exec(QStringLiteral("EXEC SP_KASAGUN_KAPAT 'K1', '20240302 18:30', 'ali'"));
    EXPECT_EQ(company(QStringLiteral("SELECT DEVIR, GIREN, CIKAN, KALAN, KAPALI FROM KASAGUN WHERE TARIH = '20240302'")),
              (std::vector<QVariantList>{{500.0, 300.0, 120.0, 680.0, "E"}}));
    EXPECT_THROW(exec(QStringLiteral("DELETE FROM KASAGUN WHERE TARIH = '20240302'")), dataaccess::DataAccessError);
    EXPECT_EQ(company(QStringLiteral("SELECT COUNT(*) FROM KASAGUN")), (std::vector<QVariantList>{{2}}));
}

TEST_F(ProcZZTest, InvoiceListAndWithholdingRate)
{
    exec(QStringLiteral("INSERT INTO ALIS (ALIS_NO, FATURA_NO, NET_TUTAR) VALUES (1, 'A-1', 10)"));
    exec(QStringLiteral("INSERT INTO SATIS (SATIS_NO, FATURA_NO, NET_TUTAR) VALUES (2, 'S-2', 20)"));
    exec(QStringLiteral("INSERT INTO SERFAT (FATURA_NO, NET_TUTAR) VALUES (3, 30)"));
    EXPECT_EQ(company(QStringLiteral("SELECT FAT_TIP, BELGE_NO, FATURA_NO, NET_TUTAR FROM V_FATURALAR ORDER BY BELGE_NO")),
              (std::vector<QVariantList>{{"A", 1.0, "A-1", 10.0}, {"S", 2.0, "S-2", 20.0}, {"H", 3.0, "3", 30.0}}));

    const struct {
        const char *rate;
        double share;
    } cases[] = {{"'9/10'", 0.9}, {"' 5 / 10 '", 0.5}, {"'7'", 0.7}, {"'2/0'", 0}, {"'a/10'", 0}, {"''", 0}, {"NULL", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(company(QStringLiteral("SELECT dbo.FN_GET_KDVTEVORAN(%1)").arg(QLatin1String(c.rate))),
                  (std::vector<QVariantList>{{c.share}}));
    }
}

} // namespace navirko::test
