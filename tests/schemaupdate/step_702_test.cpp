// DatabaseGuncelle702 on a company made by the real creation sequence: the
// 7.x objects from level 0, the key columns widened with their rows kept,
// the work order types of one company, the window's options, the report
// lines of keys and scripts that fail, and a second run.
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "support/catalogue_snapshot.h"
#include "update_site.h"

namespace navirko::test {

namespace {

class Step702Test : public CreatedCompany {
protected:
    // Runs the step and returns the lines it reported.
    QStringList update()
    {
        prompter.reportLines.clear();
        engine.DatabaseGuncelle702();
        return prompter.reportLines;
    }

    // Sets FIRMA_ID of the company in the registry and reads FIRMALAR again.
    void setCompanyId(const QString &id)
    {
        UpdateSite::run(QStringLiteral("FIRMANAV"), QStringLiteral("UPDATE FIRMALAR SET FIRMA_ID='%1'").arg(id));
        engine.FirmalarTab.open(engine.DatabaseFirma);
        ASSERT_TRUE(engine.FirmalarTab.locate(QStringLiteral("DATABASE_NAME"), kCompany));
    }

    // Key columns of an index in key order, "unique" first when it is.
    QStringList indexShape(const QString &table, const QString &index) const
    {
        QStringList shape;
        if (scalar(kCompany, QStringLiteral("SELECT INDEXPROPERTY(OBJECT_ID('%1'), '%2', 'IsUnique')").arg(table, index))
            == u'1')
            shape << QStringLiteral("unique");
        shape << FirstColumn(rows(kCompany, QStringLiteral("SELECT c.name FROM sysindexes i "
                                                           "JOIN sysindexkeys k ON k.id = i.id AND k.indid = i.indid "
                                                           "JOIN syscolumns c ON c.id = k.id AND c.colid = k.colid "
                                                           "WHERE i.id = OBJECT_ID('%1') AND i.name = '%2' ORDER BY k.keyno")
                                                .arg(table, index)));
        return shape;
    }

    QString columnShape(const QString &table, const QString &column) const
    {
        return scalar(kCompany, QStringLiteral("SELECT CAST(length AS varchar(5)) + ' ' + CAST(isnullable AS varchar(1)) "
                                               "FROM syscolumns WHERE id = OBJECT_ID('%1') AND name = '%2'")
                                    .arg(table, column));
    }

    // MODULOG gets a row for every full update: the run's own log, not a change.
    CatalogueSnapshot snapshot() const { return SnapshotOf(settingsFor(kCompany), {QStringLiteral("MODULOG")}); }
};

} // namespace

TEST_F(Step702Test, ACompanyAtLevelZeroGetsBackEveryObjectOfTheStep)
{
    const CatalogueSnapshot created = snapshot();
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT SIPTIP_KOD, SIPTIP_ADI FROM ALSIPTIP ORDER BY SIPTIP_KOD")),
              (std::vector<QVariantList>{{QStringLiteral("A"), QStringLiteral("ACİL")},
                                         {QStringLiteral("G"), QStringLiteral("GARANTİ")},
                                         {QStringLiteral("S"), QStringLiteral("STOK")},
                                         {QStringLiteral("W"), QStringLiteral("Web Sipariş")}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM CARIYETKIGRUP")), QStringLiteral("21"));
    EXPECT_EQ(indexShape(QStringLiteral("EXPERPAR"), QStringLiteral("Experpar0")),
              (QStringList{QStringLiteral("unique"), QStringLiteral("IS_EMRI_NO"), QStringLiteral("PARCA_NO")}));
    EXPECT_EQ(indexShape(QStringLiteral("IPARCAYR"), QStringLiteral("IPARCAYR0")),
              (QStringList{QStringLiteral("unique"), QStringLiteral("IPNO"), QStringLiteral("MERBAY"),
                           QStringLiteral("STOK_KOD_NO")}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT xtype FROM sysobjects WHERE name = 'IPARCAYR0'")),
              QStringLiteral("PK"));
    for (const auto &[table, column] : {std::pair{"EXPERPAR", "PARCA_NO"}, std::pair{"ISEAYRIN", "STOK_KOD_NO"}})
        EXPECT_EQ(columnShape(QLatin1String(table), QLatin1String(column)), QStringLiteral("25 1")) << table;
    for (const auto &[table, column] : {std::pair{"TEKPARCA", "STOK_KOD_NO"}, std::pair{"IPARCAYR", "STOK_KOD_NO"}})
        EXPECT_EQ(columnShape(QLatin1String(table), QLatin1String(column)), QStringLiteral("25 0")) << table;
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT TYPE_NAME(xtype) FROM syscolumns "
                                              "WHERE id = OBJECT_ID('MODEL') AND name = 'MOTOR_GUC'")),
              QStringLiteral("float"));

    // Back to level 0 without the step's tables, indexes, keys and rows.
    sql(QStringLiteral("DELETE FROM GUNCEL WHERE ID = 100"));
    for (const char *table : {"MENULIST", "KIMKULMENU", "ALSIPTIP", "IEALTTIP", "USERCARI", "CARIYETKIGRUP",
                              "LOG_HATIRLA", "FNSBASLIK"})
        sql(QStringLiteral("DROP TABLE ") + QLatin1String(table));
    sql(QStringLiteral("DROP INDEX IKI_CEZA.IX_ARACID DROP INDEX ALISAYR.IX_ALISAYR_SIPNO "
                       "DROP INDEX EXPERPAR.Experpar0 DROP INDEX PEROKUM.IX_PEROKUM_SIRANO "
                       "ALTER TABLE ARAMAPER DROP CONSTRAINT IX_ARAMAPER ALTER TABLE IKI_ARAC DROP CONSTRAINT IX_PLAKA "
                       "DELETE FROM IEMTRX WHERE TIP = 'F'"));

    run.runUpdate(UpdateSteps::Full, true);
    const QStringList levels = prompter.reportLines.filter(QStringLiteral("VT"));
    EXPECT_EQ(levels, (QStringList{QStringLiteral("Mevcut VT. Versiyonu:0"), QStringLiteral("Yeni VT.Versiyonu:50")}));
    const CatalogueSnapshot updated = snapshot();
    EXPECT_TRUE(created == updated) << SnapshotDifference(created, updated).toStdString();
}

TEST_F(Step702Test, SchemaLevelIsRaisedOnceToFifty)
{
    sql(QStringLiteral("DELETE FROM GUNCEL WHERE ID = 100"));
    engine.DatabaseGuncelle701(false);
    engine.DatabaseGuncelle701(false);
    EXPECT_EQ(prompter.reportLines, (QStringList{QStringLiteral("Mevcut VT. Versiyonu:0"),
                                                 QStringLiteral("Yeni VT.Versiyonu:50"),
                                                 QStringLiteral("Mevcut VT. Versiyonu:50")}));

    // Asked to check the level, a company at 50 is left alone.
    sql(QStringLiteral("DROP TABLE MENULIST"));
    engine.DatabaseGuncelle701(true);
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = 'MENULIST'")),
              QStringLiteral("0"));
}

TEST_F(Step702Test, KeyColumnsAreWidenedWithTheirRowsAndKeys)
{
    // The older shapes: codes of 18 characters, IPARCAYR0 a key, Experpar0
    // the key of the assessment lines.
    sql(QStringLiteral(
        "ALTER TABLE IPARCAYR DROP CONSTRAINT IPARCAYR0 DROP INDEX IPARCAYR.IPARCAYR1 "
        "ALTER TABLE TEKPARCA DROP CONSTRAINT TEKPARCA0 "
        "DROP INDEX EXPERPAR.Experpar0"));
    sql(QStringLiteral(
        "ALTER TABLE IPARCAYR ALTER COLUMN STOK_KOD_NO varchar(18) NOT NULL "
        "ALTER TABLE TEKPARCA ALTER COLUMN STOK_KOD_NO varchar(18) NOT NULL "
        "ALTER TABLE EXPERPAR ALTER COLUMN PARCA_NO varchar(18) NULL"));
    sql(QStringLiteral(
        "ALTER TABLE IPARCAYR ADD CONSTRAINT IPARCAYR0 PRIMARY KEY CLUSTERED (IPNO, MERBAY, STOK_KOD_NO) "
        "CREATE INDEX IPARCAYR1 ON IPARCAYR (STOK_KOD_NO) "
        "ALTER TABLE TEKPARCA ADD CONSTRAINT TEKPARCA0 PRIMARY KEY CLUSTERED (TEKNO, STOK_KOD_NO) "
        "CREATE INDEX Experpar0 ON EXPERPAR (EXPER_NO, SIRA_NO)"));
    sql(QStringLiteral(
        "INSERT INTO IPARCAYR (PAKET_NO, SIRA_NO, STOK_KOD_NO, MIKTAR, IPNO, MERBAY) VALUES (1, 1, 'FLT-1', 2, 7, 'M') "
        "INSERT INTO IPARCAYR (PAKET_NO, SIRA_NO, STOK_KOD_NO, MIKTAR, IPNO, MERBAY) VALUES (1, 2, 'YAG-12345678901234', 4, 7, 'M') "
        "INSERT INTO TEKPARCA (TEKNO, STOK_KOD_NO, MIKTAR) VALUES (3, 'FLT-1', 1) "
        "INSERT INTO TEKPARCA (TEKNO, STOK_KOD_NO, MIKTAR) VALUES (3, 'BUJI', 4) "
        "INSERT INTO EXPERPAR (EXPER_NO, SIRA_NO, PARCA_NO, IS_EMRI_NO) VALUES (5, 1, 'CAM', 11) "
        "INSERT INTO EXPERPAR (EXPER_NO, SIRA_NO, PARCA_NO, IS_EMRI_NO) VALUES (5, 2, 'KAPI', 11)"));
    const auto lines = [&] {
        return rows(kCompany, QStringLiteral(
            "SELECT 'I', STOK_KOD_NO, MIKTAR FROM IPARCAYR UNION ALL SELECT 'T', STOK_KOD_NO, MIKTAR FROM TEKPARCA "
            "UNION ALL SELECT 'E', PARCA_NO, IS_EMRI_NO FROM EXPERPAR ORDER BY 1, 2"));
    };
    const auto before = lines();
    ASSERT_EQ(before.size(), 6u);

    EXPECT_EQ(update(), QStringList());
    EXPECT_EQ(lines(), before);
    for (const auto &[table, column] : {std::pair{"TEKPARCA", "STOK_KOD_NO"}, std::pair{"IPARCAYR", "STOK_KOD_NO"}})
        EXPECT_EQ(columnShape(QLatin1String(table), QLatin1String(column)), QStringLiteral("25 0")) << table;
    EXPECT_EQ(columnShape(QStringLiteral("EXPERPAR"), QStringLiteral("PARCA_NO")), QStringLiteral("25 1"));
    EXPECT_EQ(indexShape(QStringLiteral("IPARCAYR"), QStringLiteral("IPARCAYR0")),
              (QStringList{QStringLiteral("unique"), QStringLiteral("IPNO"), QStringLiteral("MERBAY"),
                           QStringLiteral("STOK_KOD_NO")}));
    EXPECT_EQ(indexShape(QStringLiteral("TEKPARCA"), QStringLiteral("TEKPARCA0")),
              (QStringList{QStringLiteral("unique"), QStringLiteral("TEKNO"), QStringLiteral("STOK_KOD_NO")}));
    EXPECT_EQ(indexShape(QStringLiteral("EXPERPAR"), QStringLiteral("Experpar0")),
              (QStringList{QStringLiteral("unique"), QStringLiteral("IS_EMRI_NO"), QStringLiteral("PARCA_NO")}));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(Step702Test, AStockCodeThatCannotBeWidenedShowsTheSupportBoxAndTheStepGoesOn)
{
    // TEKPARCA0 a unique index that a foreign key uses: neither the key nor
    // the column can change.
    sql(QStringLiteral("ALTER TABLE TEKPARCA DROP CONSTRAINT TEKPARCA0"));
    sql(QStringLiteral("ALTER TABLE TEKPARCA ALTER COLUMN STOK_KOD_NO varchar(18) NOT NULL"));
    sql(QStringLiteral("CREATE UNIQUE CLUSTERED INDEX TEKPARCA0 ON TEKPARCA (TEKNO, STOK_KOD_NO)"));
    sql(QStringLiteral("CREATE TABLE TEKPARCA_NOT (TEKNO float NOT NULL, STOK_KOD_NO varchar(18) NOT NULL, "
                       "CONSTRAINT FK_TEKPARCA_NOT FOREIGN KEY (TEKNO, STOK_KOD_NO) REFERENCES TEKPARCA (TEKNO, STOK_KOD_NO))"));
    sql(QStringLiteral("DROP TABLE LOG_MESSAGE"));

    EXPECT_EQ(update(), QStringList());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(
        QStringLiteral("DİKKAT ÖNEMLİ HATA OLUŞTU!. LÜTFEN DESTEK HATTINI ARAYINIZ!. Hata:")))
        << prompter.messages[0].text.toStdString();
    EXPECT_EQ(columnShape(QStringLiteral("TEKPARCA"), QStringLiteral("STOK_KOD_NO")), QStringLiteral("18 0"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = 'LOG_MESSAGE'")),
              QStringLiteral("1"));
}

// Keys the rows break are reported with the step's own line, and the step goes on.
struct BrokenKeyCase {
    const char *name;
    const char *breaking;
    const char *line;
};

void PrintTo(const BrokenKeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class Step702BrokenKeyTest : public Step702Test, public ::testing::WithParamInterface<BrokenKeyCase> {};

TEST_P(Step702BrokenKeyTest, IsReportedAndTheStepGoesOn)
{
    sql(QString::fromUtf8(GetParam().breaking));
    sql(QStringLiteral("DROP TABLE LOG_MESSAGE"));
    const QStringList lines = update();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    const QString line = QString::fromUtf8(GetParam().line);
    EXPECT_TRUE(lines[0].startsWith(line)) << lines[0].toStdString();
    if (line.endsWith(u':')) {
        EXPECT_GT(lines[0].size(), line.size()) << "the error text follows";
    }
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = 'LOG_MESSAGE'")),
              QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Step702BrokenKeyTest,
    ::testing::Values(
        BrokenKeyCase{"CallNumberTwice",
                      "ALTER TABLE ARAMAPER DROP CONSTRAINT IX_ARAMAPER "
                      "SET IDENTITY_INSERT ARAMAPER ON "
                      "INSERT INTO ARAMAPER (ARAMA_NO, CARI_KOD) VALUES (4, 'C1') "
                      "INSERT INTO ARAMAPER (ARAMA_NO, CARI_KOD) VALUES (4, 'C2') "
                      "SET IDENTITY_INSERT ARAMAPER OFF",
                      "CONSTRAINT [IX_ARAMAPER] unique index oluşturulamadı."},
        BrokenKeyCase{"PlateTwice",
                      "ALTER TABLE IKI_ARAC DROP CONSTRAINT IX_PLAKA "
                      "INSERT INTO IKI_ARAC (ARAC_ID, PLAKA) VALUES (1, '34 AB 12') "
                      "INSERT INTO IKI_ARAC (ARAC_ID, PLAKA) VALUES (2, '34 AB 12')",
                      "Hata İkinci El Plaka Index:"},
        BrokenKeyCase{"ScriptTableTakenByAView",
                      "DROP TABLE IEFOTO EXEC('CREATE VIEW IEFOTO AS SELECT 1 AS X')",
                      "Hata : There is already an object named 'IEFOTO' in the database."}),
    [](const ::testing::TestParamInfo<BrokenKeyCase> &info) { return std::string(info.param.name); });

// The work order types are the one company's with FIRMA_ID DUR3534.
TEST_F(Step702Test, WorkOrderTypesComeOnlyForTheirCompany)
{
    for (const auto &[id, tables] : {std::pair{"DUR3534", "1"}, std::pair{"DUR3535", "0"}}) {
        SCOPED_TRACE(id);
        sql(QStringLiteral("IF OBJECT_ID('ISEMRITIP') IS NOT NULL DROP TABLE ISEMRITIP"));
        setCompanyId(QLatin1String(id));
        EXPECT_EQ(update(), QStringList());
        EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = 'ISEMRITIP'")),
                  QLatin1String(tables));
    }
}

TEST_F(Step702Test, ChangeLogAndBarcodeReaderOptions)
{
    sql(QStringLiteral("INSERT INTO PEROKU (TARIH, PER_KOD, GIRCIK) VALUES ('20240102 08:00', 'P2', 'G') "
                       "INSERT INTO PEROKU (TARIH, PER_KOD, GIRCIK) VALUES ('20240101 08:00', 'P1', 'G')"));
    engine.Options.cbKayitGecmis = true;
    engine.Options.cbPDKSBarkodlu = true;
    EXPECT_EQ(update(), QStringList());
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name LIKE 'CLOG[_]%' AND xtype = 'U'")),
              QStringLiteral("30"));
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT SIRANO, PER_KOD FROM PEROKU ORDER BY SIRANO")),
              (std::vector<QVariantList>{{1, QStringLiteral("P1")}, {2, QStringLiteral("P2")}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT COLUMNPROPERTY(OBJECT_ID('PEROKU'), 'SIRANO', 'IsIdentity')")),
              QStringLiteral("1"));

    const CatalogueSnapshot before = snapshot();
    EXPECT_EQ(update(), QStringList());
    const CatalogueSnapshot after = snapshot();
    EXPECT_TRUE(before == after) << SnapshotDifference(before, after).toStdString();
}

TEST_F(Step702Test, ASecondRunChangesNothingAndReportsNothing)
{
    for (int edition : {10, 2, 3, 12}) {
        SCOPED_TRACE(edition);
        SelectEdition(edition);
        update();
        const CatalogueSnapshot before = snapshot();
        EXPECT_EQ(update(), QStringList());
        const CatalogueSnapshot after = snapshot();
        EXPECT_TRUE(before == after) << SnapshotDifference(before, after).toStdString();
    }
    EXPECT_TRUE(prompter.messages.empty());
}

} // namespace navirko::test
