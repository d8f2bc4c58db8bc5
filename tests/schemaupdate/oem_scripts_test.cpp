// Phone reports, invoice and customer movement logs, and voucher numbers of
// QProcOEM, QProcOEM1, QProcOEM2 and QMuhscript on a created company.
#include "script_company.h"

namespace navirko::test {

TEST_F(ScriptCompany, PhoneReportsGetOneAnswerRowPerSurveyQuestion)
{
    runScripts({QStringLiteral("QProcOEM")});
    exec(QStringLiteral("INSERT INTO ANKET (ANKET_ID, ADI) VALUES (1, 'Satış sonrası')"));
    exec(QStringLiteral("INSERT INTO ANKETSORU (ANKET_ID, SORU_NO, SORU) VALUES (1, 1, 'Memnun musunuz?')"));
    exec(QStringLiteral("INSERT INTO ANKETSORU (ANKET_ID, SORU_NO, SORU) VALUES (1, 2, 'Tavsiye eder misiniz?')"));
    exec(QStringLiteral("INSERT INTO ANKETSORU (ANKET_ID, SORU_NO, SORU) VALUES (2, 1, 'Başka anket')"));
    EXPECT_EQ(company(QStringLiteral("DECLARE @R INT EXEC SP_NEW_STR 55, 1, @R OUTPUT SELECT @R")),
              (std::vector<QVariantList>{{1}}));
    EXPECT_EQ(company(QStringLiteral("DECLARE @R INT EXEC SP_NEW_SRR 77, 1, @R OUTPUT SELECT @R")),
              (std::vector<QVariantList>{{1}}));
    EXPECT_EQ(company(QStringLiteral("SELECT R.SATIS_NO, C.SORU_NO FROM STTELRAP R JOIN STRCEVAP C ON C.RAP_NO = R.RAP_NO "
                                     "ORDER BY C.SORU_NO")),
              (std::vector<QVariantList>{{55.0, 1}, {55.0, 2}}));
    EXPECT_EQ(company(QStringLiteral("SELECT R.IE_NO, C.SORU_NO FROM SRTELRAP R JOIN SRRCEVAP C ON C.RAP_NO = R.RAP_NO "
                                     "ORDER BY C.SORU_NO")),
              (std::vector<QVariantList>{{77.0, 1}, {77.0, 2}}));
}

TEST_F(ScriptCompany, DeletedInvoicesAndChangedCustomerMovementsAreKept)
{
    runScripts({QStringLiteral("QProcOEM1"), QStringLiteral("QProcOEM2")});
    exec(QStringLiteral("INSERT INTO SATIS (SATIS_NO) VALUES (9)"));
    exec(QStringLiteral("INSERT INTO ALIS (ALIS_NO) VALUES (8)"));
    exec(QStringLiteral("DELETE FROM SATIS"));
    exec(QStringLiteral("DELETE FROM ALIS"));
    EXPECT_EQ(company(QStringLiteral("SELECT (SELECT SATIS_NO FROM LOG_SATIS WHERE LOG_STATE = 3), "
                                     "(SELECT ALIS_NO FROM LOG_ALIS WHERE LOG_STATE = 3)")),
              (std::vector<QVariantList>{{9.0, 8.0}}));

    exec(QStringLiteral("INSERT INTO CARIHRK (FIS_NO, SIRA_NO, CARI_KOD, BORC) VALUES (1, 1, 'C1', 100)"));
    exec(QStringLiteral("UPDATE CARIHRK SET BORC = 150"));
    exec(QStringLiteral("DELETE FROM CARIHRK"));
    EXPECT_EQ(company(QStringLiteral("SELECT CARI_KOD, BORC, BAK_TIP FROM CARIHRK_BAK ORDER BY BAK_ID")),
              (std::vector<QVariantList>{{"C1", 100.0, "U"}, {"C1", 150.0, "D"}}));
}

TEST_F(ScriptCompany, VoucherNumbersCountPerKindAndMonth)
{
    runScripts({QStringLiteral("QMuhscript")});
    const QString next = QStringLiteral("DECLARE @N FLOAT EXEC SP_NEW_FISAYR '%1', %2, @N OUTPUT SELECT @N");
    EXPECT_EQ(company(QStringLiteral("EXEC SP_GET_NEWFISAYR 'T', 3")), (std::vector<QVariantList>{{1.0}}));
    EXPECT_EQ(company(next.arg(QStringLiteral("T")).arg(3)), (std::vector<QVariantList>{{1.0}}));
    EXPECT_EQ(company(next.arg(QStringLiteral("T")).arg(3)), (std::vector<QVariantList>{{2.0}}));
    EXPECT_EQ(company(next.arg(QStringLiteral("M")).arg(3)), (std::vector<QVariantList>{{1.0}}));
    EXPECT_EQ(company(next.arg(QStringLiteral("T")).arg(4)), (std::vector<QVariantList>{{1.0}}));
    EXPECT_EQ(company(QStringLiteral("EXEC SP_GET_NEWFISAYR 'T', 3")), (std::vector<QVariantList>{{3.0}}));
}

} // namespace navirko::test
