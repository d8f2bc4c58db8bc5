// The 552_1 and 700 steps on companies made by the real creation sequence
// (edition 10, which keeps stock per warehouse): warehouses and stock per
// warehouse, the previous-period view, and a second run.
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "update_site.h"

#include <QProcess>

namespace navirko::test {

namespace {

class StepTest : public CreatedCompany {
protected:
    // A company made by navirko company create in this site.
    void createCompany(const QString &name, const QString &year) const
    {
        QProcess process;
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"),
                      {"company", "--dir", site.path(), "create", "--name", name, "--year", year});
        process.waitForFinished(600000);
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    }

    // Objects, columns, indexes and the row count of every table of kCompany, one line each.
    QStringList catalogue() const
    {
        QStringList lines;
        for (const auto &row : rows(kCompany, QStringLiteral(
                 "SELECT o.name, o.xtype, c.name, c.xtype, c.length, c.isnullable FROM sysobjects o "
                 "LEFT JOIN syscolumns c ON c.id=o.id ORDER BY o.name, c.name")))
            lines.append(row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString() + u' ' +
                         row[3].toString() + u' ' + row[4].toString() + u' ' + row[5].toString());
        for (const auto &row : rows(kCompany, QStringLiteral(
                 "SELECT o.name, i.name FROM sysindexes i INNER JOIN sysobjects o ON o.id=i.id "
                 "WHERE i.name IS NOT NULL ORDER BY o.name, i.name")))
            lines.append(row[0].toString() + QStringLiteral(" index ") + row[1].toString());
        const QStringList tables = FirstColumn(rows(kCompany, QStringLiteral(
            "SELECT name FROM sysobjects WHERE xtype='U' ORDER BY name")));
        for (const QString &table : tables)
            lines.append(table + QStringLiteral(" rows ") +
                         scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)));
        return lines;
    }

    std::vector<QVariantList> warehouses() const
    {
        return rows(kCompany, QStringLiteral("SELECT DEPO_KODU, SIRA, DEPO_ADI FROM DEPO ORDER BY DEPO_KODU"));
    }

    // Quantity of item in each of the first three warehouses, from STOKMIK and from V_DEPO.
    std::vector<QVariantList> stock(const QString &item) const
    {
        return rows(kCompany, QStringLiteral("SELECT (SELECT MIKTAR FROM STOKMIK WHERE STOK_KOD_NO='%1' AND DEPO_KODU=1), "
                                             "(SELECT MIKTAR FROM STOKMIK WHERE STOK_KOD_NO='%1' AND DEPO_KODU=2), "
                                             "(SELECT MIKTAR FROM STOKMIK WHERE STOK_KOD_NO='%1' AND DEPO_KODU=3), "
                                             "DEPOM1, DEPOM2, DEPOM3 FROM V_DEPO WHERE STOK_KOD_NO='%1'")
                                  .arg(item));
    }

    // Report lines of these steps' own failures. Lines of the column
    // primitives belong to the column changes and the tables other steps make.
    QStringList failures() const
    {
        QStringList lines;
        for (const QString &line : prompter.reportLines)
            if (!line.startsWith(QStringLiteral("Tablo Mevcut Değil")) && !line.startsWith(QStringLiteral("Serverdan")))
                lines.append(line);
        return lines;
    }
};

TEST_F(StepTest, CreationLeavesTheTenStandardWarehouses)
{
    const auto depo = warehouses();
    ASSERT_EQ(depo.size(), 10u);
    EXPECT_EQ(depo[0], (QVariantList{1, 1, QStringLiteral("Merkez Depo")}));
    EXPECT_EQ(depo[1], (QVariantList{2, 2, QStringLiteral("Servis Depo")}));
    EXPECT_EQ(depo[9], (QVariantList{10, 10, QStringLiteral("Depo 10")}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT DEPO_TIP FROM DEPO WHERE DEPO_KODU=1")), QStringLiteral("ANA"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT DEP7 FROM DEPO WHERE DEPO_KODU=7")), QStringLiteral("1"));
    // The stock columns that moved to STOKMIK are gone, their defaults too.
    for (const char *moved : {"MIKTAR", "DEPO_KODU", "SAYIM_MIK"})
        EXPECT_FALSE(columns(kCompany, QStringLiteral("STOK")).contains(QString::fromLatin1(moved))) << moved;
}

TEST_F(StepTest, TenWarehousesKeepTheirNamesAndGetTheirOrder)
{
    sql(QStringLiteral("UPDATE DEPO SET DEPO_ADI='Şube ' + CAST(DEPO_KODU AS varchar(2)), SIRA=0"));
    engine.DatabaseGuncelle552_1();
    const auto depo = warehouses();
    ASSERT_EQ(depo.size(), 10u);
    for (int code = 1; code <= 10; ++code)
        EXPECT_EQ(depo[code - 1], (QVariantList{code, code, QStringLiteral("Şube %1").arg(code)}));
    EXPECT_EQ(failures(), QStringList());
}

TEST_F(StepTest, OtherWarehousesAreKeptAndTheStandardOnesCompleted)
{
    sql(QStringLiteral("DELETE FROM DEPO"));
    sql(QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES (100, 'Eski Merkez')"));
    sql(QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES (2, 'Yedek')"));
    sql(QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES (15, 'Dış Depo')"));
    sql(QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO, GIR_DEPO, MIKTAR) VALUES (1, 1, 'X', 100, 4)"));
    engine.DatabaseGuncelle552_1();
    const auto depo = warehouses();
    ASSERT_EQ(depo.size(), 11u);
    EXPECT_EQ(depo[0], (QVariantList{1, 1, QStringLiteral("Eski Merkez")}));
    EXPECT_EQ(depo[1], (QVariantList{2, 2, QStringLiteral("Servis Depo")}));
    EXPECT_EQ(depo[2], (QVariantList{3, 3, QStringLiteral("Depo 3")}));
    EXPECT_EQ(depo[10], (QVariantList{15, 0, QStringLiteral("Dış Depo")}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT GIR_DEPO FROM DEPOHRK WHERE FIS_NO=1")), QStringLiteral("1"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT DEP1 FROM DEPO WHERE DEPO_KODU=1")), QStringLiteral("1"));
    EXPECT_EQ(failures(), QStringList());
}

TEST_F(StepTest, MovementsKeepTheStockOfEachWarehouse)
{
    sql(QStringLiteral("INSERT INTO STOK (STOK_KOD_NO, STOK_ADI_TR) VALUES ('FLT-1', 'Filtre')"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM STOKMIK WHERE STOK_KOD_NO='FLT-1' AND MIKTAR=0")),
              QStringLiteral("10"));
    sql(QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO, GIR_DEPO, MIKTAR) VALUES (1, 1, 'FLT-1', 1, 5)"));
    sql(QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO, CIK_DEPO, GIR_DEPO, MIKTAR) "
                       "VALUES (2, 1, 'FLT-1', 1, 2, 2)"));
    EXPECT_EQ(stock(QStringLiteral("FLT-1")), (std::vector<QVariantList>{{3.0, 2.0, 0.0, 3.0, 2.0, 0.0}}));

    sql(QStringLiteral("DELETE FROM DEPOHRK WHERE FIS_NO=2"));
    EXPECT_EQ(stock(QStringLiteral("FLT-1")), (std::vector<QVariantList>{{5.0, 0.0, 0.0, 5.0, 0.0, 0.0}}));

    // The rebuild from the movements agrees with what the triggers kept.
    sql(QStringLiteral("UPDATE STOKMIK SET MIKTAR=99"));
    sql(QStringLiteral("EXEC SP_STOKMIK_UPDATE"));
    EXPECT_EQ(stock(QStringLiteral("FLT-1")), (std::vector<QVariantList>{{5.0, 0.0, 0.0, 5.0, 0.0, 0.0}}));

    sql(QStringLiteral("DELETE FROM STOK WHERE STOK_KOD_NO='FLT-1'"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM STOKMIK WHERE STOK_KOD_NO='FLT-1'")),
              QStringLiteral("0"));
}

TEST_F(StepTest, AWarehouseWithMovementsIsNotDeleted)
{
    sql(QStringLiteral("INSERT INTO STOK (STOK_KOD_NO, STOK_ADI_TR) VALUES ('FLT-1', 'Filtre')"));
    sql(QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO, CIK_DEPO, GIR_DEPO, MIKTAR) "
                       "VALUES (1, 1, 'FLT-1', 3, 4, 1)"));
    for (int code : {3, 4})
        EXPECT_THROW(sql(QStringLiteral("DELETE FROM DEPO WHERE DEPO_KODU=%1").arg(code)), dataaccess::DataAccessError);
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM DEPO WHERE DEPO_KODU IN (3,4)")), QStringLiteral("2"));

    sql(QStringLiteral("DELETE FROM DEPO WHERE DEPO_KODU=9"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM STOKMIK WHERE DEPO_KODU=9")), QStringLiteral("0"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM STOKMIK WHERE DEPO_KODU=3")), QStringLiteral("1"));
}

TEST_F(StepTest, ASecondRunChangesNothing)
{
    // Creation has run both steps once.
    const QStringList before = catalogue();
    engine.DatabaseGuncelle552_1();
    engine.DatabaseGuncelle700();
    EXPECT_EQ(catalogue(), before);
    EXPECT_EQ(failures(), QStringList());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(StepTest, MovementViewFollowsThePreviousYearUntilItIsRecorded)
{
    const QString current = QStringLiteral("DONEM2014");
    const QString previous = QStringLiteral("DONEM2013");
    const auto movements = [&] {
        return FirstColumn(rows(current, QStringLiteral("SELECT STOK_KOD_NO FROM DEPOHRK_V ORDER BY STOK_KOD_NO")));
    };
    const auto recorded = [&] { return scalar(current, QStringLiteral("SELECT ONCEKI_DONEM FROM FIRKIM")); };

    createCompany(QStringLiteral("DONEM"), QStringLiteral("2014"));
    UpdateSite::run(current, QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO) VALUES (1, 1, 'BU-YIL')"));
    EXPECT_EQ(movements(), QStringList{QStringLiteral("BU-YIL")});
    EXPECT_EQ(recorded(), QString());

    createCompany(QStringLiteral("DONEM"), QStringLiteral("2013"));
    UpdateSite::run(previous, QStringLiteral("INSERT INTO DEPOHRK (FIS_NO, SIRA_NO, STOK_KOD_NO) VALUES (1, 1, 'GECEN-YIL')"));
    engine.FirmalarTab.open(engine.DatabaseFirma);
    ASSERT_TRUE(engine.FirmalarTab.locate(QStringLiteral("DATABASE_NAME"), current));
    engine.openCompany(current);
    engine.DatabaseGuncelle700();
    EXPECT_EQ(movements(), QStringList{QStringLiteral("GECEN-YIL")});
    EXPECT_EQ(recorded(), previous);

    // Once recorded, the view is left as it is.
    UpdateSite::run(current, QStringLiteral("DROP VIEW DEPOHRK_V"));
    UpdateSite::run(current, QStringLiteral("CREATE VIEW DEPOHRK_V AS SELECT * FROM DEPOHRK"));
    engine.DatabaseGuncelle700();
    EXPECT_EQ(movements(), QStringList{QStringLiteral("BU-YIL")});
    EXPECT_EQ(failures(), QStringList());
}

} // namespace

} // namespace navirko::test
