// The installer's statements on the embedded server: the registry database,
// FIRMALAR with its columns and indexes, module tables with their keys, and
// a second run that changes nothing.
#include "site_fixture.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "installer/firma_db_statements.h"

namespace {

class FirmaDBTablesTest : public navirko::test::SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        connection.open(settingsAs(QStringLiteral("sa")));
    }

    // Runs the three creation statements for FIRMANAV and two modules.
    void createAll()
    {
        dataaccess::Statement statement(connection);
        statement.setText(navirko::CreateFirmaDBText(QStringLiteral("FIRMANAV")));
        statement.parameter(QStringLiteral("FirmaDB")).value = QStringLiteral("FIRMANAV");
        try {
            statement.execute();
        } catch (const dataaccess::DataAccessError &e) {
            // Current servers refuse level 80 or lack the procedure: it fails there, after the creation.
            EXPECT_TRUE(e.text().contains(QStringLiteral("compatibility level"))
                        || e.text().contains(QStringLiteral("sp_dbcmptlevel")))
                << e.what();
        }
        statement.setText(navirko::CreateFirmalarText(QStringLiteral("FIRMANAV")));
        statement.execute();
        for (const QString &module : {QStringLiteral("GUNCELKORAL"), QStringLiteral("KELVAMO")}) {
            statement.setText(navirko::CreateModulGunText(QStringLiteral("FIRMANAV"), module));
            statement.parameter(QStringLiteral("Modul")).value = module;
            statement.execute();
        }
    }

    dataaccess::Connection connection;
};

} // namespace

TEST_F(FirmaDBTablesTest, RegistryDatabaseFirmalarAndModuleTables)
{
    createAll();

    // A text column takes the database's collation.
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT collation FROM syscolumns "
                                    "WHERE id = OBJECT_ID('FIRMALAR') AND name = 'FIRMA_ADI'")),
              QStringList{QStringLiteral("Turkish_CI_AS")});

    const std::vector<QVariantList> columns = rows(QStringLiteral(
        "USE FIRMANAV SELECT c.name, t.name, c.length, c.isnullable FROM syscolumns c, systypes t "
        "WHERE c.id = OBJECT_ID('FIRMALAR') AND t.xusertype = c.xusertype ORDER BY c.colid"));
    const struct {
        const char *name, *type;
        int length;
        bool nullable;
    } expected[] = {
        {"FIRMA_ADI", "varchar", 18, false}, {"YILI", "varchar", 4, false},      {"UNVANI", "varchar", 254, true},
        {"ALIASADI", "varchar", 22, true},   {"TEL_NO1", "varchar", 17, true},   {"TEL_NO2", "varchar", 17, true},
        {"FAKS", "varchar", 17, true},       {"ADRES1", "varchar", 35, true},    {"ADRES2", "varchar", 35, true},
        {"SEMT", "varchar", 35, true},       {"ILI", "varchar", 35, true},       {"SEVIYE", "varchar", 1, true},
        {"MUAVIN_HANE", "smallint", 2, true}, {"TALI_HANE", "smallint", 2, true}, {"DETAY_HANE", "smallint", 2, true},
        {"FIS_TIP", "varchar", 1, true},     {"TAHSILNO", "float", 8, true},     {"TEDIYENO", "float", 8, true},
        {"MAHSUPNO", "float", 8, true},      {"ORTAKNO", "float", 8, true},      {"OZELNO", "float", 8, true},
        {"AB7", "varchar", 1, true},         {"AYRAC", "varchar", 1, true},      {"ALFADURUM", "varchar", 1, true},
        {"DATABASE_NAME", "varchar", 80, true}, {"FIRMA_ID", "varchar", 15, true}, {"FIRMA_NO", "char", 1, true},
    };
    ASSERT_EQ(columns.size(), std::size(expected));
    for (size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(columns[i].value(0).toString(), QLatin1String(expected[i].name));
        EXPECT_EQ(columns[i].value(1).toString(), QLatin1String(expected[i].type));
        EXPECT_EQ(columns[i].value(2).toInt(), expected[i].length);
        EXPECT_EQ(columns[i].value(3).toBool(), expected[i].nullable);
    }

    EXPECT_EQ(rows(QStringLiteral("USE FIRMANAV SELECT name, status & 2, keycnt FROM sysindexes "
                                  "WHERE id = OBJECT_ID('FIRMALAR') AND indid > 0 ORDER BY name")),
              std::vector<QVariantList>({{QStringLiteral("FIRMALAR0"), 2, 2}, {QStringLiteral("FIRMALAR1"), 0, 1}}));

    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT t.name + ' ' + ISNULL(k.name, '-') FROM sysobjects t "
                                    "LEFT JOIN sysobjects k ON k.parent_obj = t.id AND k.xtype = 'PK' "
                                    "WHERE t.xtype = 'U' ORDER BY t.id")),
              QStringList({"FIRMALAR -", "GUNCELKORAL PK_GUNCELKORAL", "KELVAMO PK_KELVAMO"}));
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT c.name + ' ' + t.name FROM syscolumns c, systypes t "
                                    "WHERE c.id = OBJECT_ID('KELVAMO') AND t.xusertype = c.xusertype ORDER BY c.colid")),
              QStringList({"VERSION varchar", "TARIH datetime", "DATA image"}));
    run(QStringLiteral("USE FIRMANAV INSERT INTO KELVAMO (VERSION) VALUES ('1.0')"));
    EXPECT_THROW(run(QStringLiteral("USE FIRMANAV INSERT INTO KELVAMO (VERSION) VALUES ('1.0')")),
                 dataaccess::DataAccessError);
}

TEST_F(FirmaDBTablesTest, SecondRunChangesNothing)
{
    createAll();
    run(QStringLiteral("USE FIRMANAV INSERT INTO FIRMALAR (FIRMA_ADI, YILI) VALUES ('DENEME', '2013') "
                       "INSERT INTO KELVAMO (VERSION) VALUES ('1.0')"));
    createAll();
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT FIRMA_ADI FROM FIRMALAR UNION ALL SELECT VERSION FROM KELVAMO")),
              QStringList({"DENEME", "1.0"}));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM master..sysdatabases WHERE name = 'FIRMANAV'")),
              QStringList{"1"});
}

TEST_F(FirmaDBTablesTest, ModuleTableWithoutKeyIsLeftAlone)
{
    run(QStringLiteral("CREATE DATABASE FIRMANAV COLLATE Turkish_CI_AS"));
    run(QStringLiteral("USE FIRMANAV CREATE TABLE KELVAMO (VERSION varchar(10) NOT NULL, TARIH datetime NULL)"));
    createAll();
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT name FROM sysobjects WHERE xtype = 'PK'")),
              QStringList{QStringLiteral("PK_GUNCELKORAL")});
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT COUNT(*) FROM syscolumns WHERE id = OBJECT_ID('KELVAMO')")),
              QStringList{"2"});
}
