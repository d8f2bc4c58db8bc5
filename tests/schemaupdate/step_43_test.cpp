// DatabaseGuncelle43, DatabaseGuncelleOtv and DatabaseGuncelleIkiEel on
// companies made by the real creation code.
#include "foundation/server_settings.h"
#include "schemaupdate/update_engine.h"
#include "update_site.h"

namespace navirko::test {

namespace {

const QStringList kStepTables = {
    QStringLiteral("PEROKUG"),  QStringLiteral("KDVBEY1"),   QStringLiteral("KDVBTANI"), QStringLiteral("KDVBTAYR"),
    QStringLiteral("WMTRX"),    QStringLiteral("YUZBIR"),    QStringLiteral("AKUCTRL"),  QStringLiteral("ETKBPR"),
    QStringLiteral("MOBSER"),   QStringLiteral("NEWTEKLF"),  QStringLiteral("NEWTEKLIF"), QStringLiteral("PDIFORMU"),
    QStringLiteral("POQLOCK"),  QStringLiteral("QFORMU"),    QStringLiteral("TEKISCI"),  QStringLiteral("TEKLIF"),
    QStringLiteral("TEKPARCA")};

class Step43Test : public UpdateSite {
protected:
    void SetUp() override { openCreatedCompany(16); }

    void openCreatedCompany(int serverVersion)
    {
        SetUpCreatedSite(serverVersion);
        ReadServerSettings(engine.ServerName);
        engine.openCompany(kCompany);
    }

    bool exists(const QString &object) const
    {
        return scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name='%1'").arg(object)) == u'1';
    }

    // Objects with their columns (type, length, nullability), indexes, and
    // the row count of every user table.
    std::vector<QVariantList> catalogue() const
    {
        auto result = rows(kCompany, QStringLiteral(
                                         "SELECT o.name, o.xtype, c.name, c.xtype, c.length, c.isnullable "
                                         "FROM sysobjects o LEFT JOIN syscolumns c ON c.id=o.id "
                                         "WHERE o.xtype IN ('U','V','P','TR','FN','PK','UQ','D','F','C') "
                                         "ORDER BY o.name, c.colid"));
        const auto indexes = rows(kCompany, QStringLiteral("SELECT o.name, i.name FROM sysindexes i "
                                                           "JOIN sysobjects o ON o.id=i.id WHERE o.xtype='U' "
                                                           "ORDER BY o.name, i.name"));
        result.insert(result.end(), indexes.begin(), indexes.end());
        QStringList counts;
        for (const QVariantList &table :
             rows(kCompany, QStringLiteral("SELECT name FROM sysobjects WHERE xtype='U' ORDER BY name")))
            counts << QStringLiteral("SELECT '%1', COUNT(*) FROM [%1]").arg(table.value(0).toString());
        const auto counted = rows(kCompany, counts.join(QStringLiteral(" UNION ALL ")));
        result.insert(result.end(), counted.begin(), counted.end());
        return result;
    }

    UpdateEngine engine{prompter};
};

// The same on emulated SQL Server 2016 and SQL Server 2000.
class Step43VersionTest : public Step43Test, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { openCreatedCompany(GetParam()); }
};

// The second-hand vehicle module needs no company table and its guard
// looks at three tables only, so a bare database shows both.
class IkiElTest : public UpdateSite {
protected:
    UpdateEngine engine{prompter};
};

} // namespace

TEST_P(Step43VersionTest, CreatesItsTablesAndASecondRunChangesNothing)
{
    for (const QString &table : kStepTables)
        run(kCompany, QStringLiteral("IF OBJECT_ID('%1') IS NOT NULL DROP TABLE %1").arg(table));
    run(kCompany, QStringLiteral("CREATE TABLE PEROKUC (PER_KOD varchar(11) NULL)"));
    run(kCompany, QStringLiteral("CREATE TABLE PEROKUCM (PER_KOD varchar(11) NULL)"));

    engine.DatabaseGuncelle43();
    for (const QString &table : kStepTables)
        EXPECT_TRUE(exists(table)) << table.toStdString();
    EXPECT_FALSE(exists(QStringLiteral("PEROKUC")));
    EXPECT_FALSE(exists(QStringLiteral("PEROKUCM")));
    for (const char *constraint : {"DF_PEROKUG_AKTARILDI", "IX_PEROKUG", "DF_MODEL_RADYO_TEYP", "DF_MODEL_RUHSAT",
                                   "DF_MODEL_SIP_VERILEBILIR", "TEKPARCA0"})
        EXPECT_TRUE(exists(QLatin1String(constraint))) << constraint;

    // 45 form lines of six kinds; the base lines carry their rate.
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT TIP) FROM KDVBTANI")),
              (std::vector<QVariantList>{{45, 6}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM KDVBTANI WHERE ORAN IS NOT NULL "
                                              "AND SIRANO IN (9,11,13,15,17,54,56,58,60)")),
              QStringLiteral("9"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM KDVBTANI WHERE ORAN IS NOT NULL")), QStringLiteral("9"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT YENINO FROM NEWTEKLF")), QStringLiteral("1"));
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();

    const auto before = catalogue();
    engine.DatabaseGuncelle43();
    EXPECT_EQ(catalogue(), before);
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ServerVersions, Step43VersionTest, testing::Values(16, 8));

TEST_F(Step43Test, AttendanceTableFailuresAreReportedAndTheStepGoesOn)
{
    for (const char *sql : {"DROP TABLE PEROKU", "CREATE VIEW PEROKU AS SELECT 1 AS X", "DROP TABLE PEROKUG",
                            "CREATE TABLE ENGEL (ID int NOT NULL CONSTRAINT IX_PEROKUG PRIMARY KEY)",
                            "CREATE TABLE PEROKUC (ID int NOT NULL PRIMARY KEY)",
                            "CREATE TABLE PEROKUC_REF (ID int NULL REFERENCES PEROKUC(ID))", "DROP TABLE TEKLIF"})
        run(kCompany, QLatin1String(sql));

    engine.DatabaseGuncelle43();
    const QStringList &lines = prompter.reportLines;
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("PERSONEL CİHAZDAN TAKİP :There is already an object named 'PEROKU' in the database."));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("PEROKUG Oluşturulamadı:"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("IX_PEROKUG"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("PEROKUC SİLİNMELİ:"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("FOREIGN KEY"))) << lines[2].toStdString();
    EXPECT_TRUE(exists(QStringLiteral("PEROKUC")));
    // The step went on to its end.
    EXPECT_TRUE(exists(QStringLiteral("TEKLIF")));
}

TEST_F(Step43Test, DeviceIdBecomesFifteenCharactersKeepingItsStart)
{
    run(kCompany, QStringLiteral("IF COL_LENGTH('ISCIUSTA','CIHAZ_ID') IS NOT NULL ALTER TABLE ISCIUSTA DROP COLUMN CIHAZ_ID"));
    run(kCompany, QStringLiteral("ALTER TABLE ISCIUSTA ADD CIHAZ_ID varchar(30) NULL"));
    run(kCompany, QStringLiteral("INSERT INTO ISCIUSTA (ISCI_KOD, CIHAZ_ID) VALUES ('U1', '123456789012345678')"));

    engine.DatabaseGuncelle43();
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT c.xtype, c.length FROM syscolumns c "
                                            "WHERE c.id=OBJECT_ID('ISCIUSTA') AND c.name='CIHAZ_ID'")),
              (std::vector<QVariantList>{{175, 15}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT CIHAZ_ID FROM ISCIUSTA WHERE ISCI_KOD='U1'")),
              QStringLiteral("123456789012345"));
    EXPECT_EQ(columns(kCompany, QStringLiteral("ISCIUSTA")).filter(QStringLiteral("Tmp_")), QStringList());
}

TEST_F(Step43Test, OtvDeletesTheDeclarationTemplateOnly)
{
    // Without the template's columns there is nothing to delete, and no error.
    engine.DatabaseGuncelleOtv();

    run(kCompany, QStringLiteral("ALTER TABLE RESIMLER ADD KOD varchar(10) NULL, TIP char(1) NULL"));
    run(kCompany, QStringLiteral("INSERT INTO RESIMLER (ADI, KOD, TIP) VALUES ('form', 'BEYAN', 'T')"));
    run(kCompany, QStringLiteral("INSERT INTO RESIMLER (ADI, KOD, TIP) VALUES ('resim', 'BEYAN', 'R')"));
    run(kCompany, QStringLiteral("INSERT INTO RESIMLER (ADI, KOD, TIP) VALUES ('fatura', 'FATURA', 'T')"));
    engine.DatabaseGuncelleOtv();
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT ADI FROM RESIMLER WHERE KOD IS NOT NULL ORDER BY ADI")),
              (std::vector<QVariantList>{{QStringLiteral("fatura")}, {QStringLiteral("resim")}}));
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
}

TEST_F(IkiElTest, InstallsOnlyWhereNoneOfItsTablesExists)
{
    openCompany(engine);
    const QString objects = QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE xtype IN ('U','V','P','TR','FN')");
    const char *tables[] = {"IKI_ARAC", "IKI_AALIS", "IKI_SATIS"};
    for (const char *table : tables) {
        SCOPED_TRACE(table);
        for (const char *drop : tables)
            run(kCompany, QStringLiteral("IF OBJECT_ID('%1') IS NOT NULL DROP TABLE %1").arg(QLatin1String(drop)));
        run(kCompany, QStringLiteral("CREATE TABLE %1 (ID int NULL)").arg(QLatin1String(table)));
        engine.DatabaseGuncelleIkiEel();
        EXPECT_EQ(scalar(kCompany, objects), QStringLiteral("1"));
    }

    run(kCompany, QStringLiteral("DROP TABLE IKI_SATIS"));
    engine.DatabaseGuncelleIkiEel();
    for (const char *table : tables)
        EXPECT_TRUE(engine.isUserTable(QLatin1String(table))) << table;
    const QString installed = scalar(kCompany, objects);
    engine.DatabaseGuncelleIkiEel();
    EXPECT_EQ(scalar(kCompany, objects), installed);
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
}

TEST_F(IkiElTest, InstallsTheModuleWhereNoneOfItsTablesExists)
{
    openCompany(engine);
    engine.DatabaseGuncelleIkiEel();
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT xtype, COUNT(*) FROM sysobjects WHERE xtype IN ('U','P','TR') "
                                            "GROUP BY xtype ORDER BY xtype")),
              (std::vector<QVariantList>{{QStringLiteral("P "), 9}, {QStringLiteral("TR"), 6}, {QStringLiteral("U "), 28}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'U' AND name LIKE 'IKI[_]%'")),
              QStringLiteral("28"));
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
}

} // namespace navirko::test
