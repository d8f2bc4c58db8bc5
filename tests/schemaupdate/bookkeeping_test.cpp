// GUNCEL markers, the module log guard, the registry's module tables and the
// catalogue checks.
#include "schemaupdate/statement_values.h"
#include "schemaupdate/update_engine.h"
#include "update_site.h"

namespace navirko::test {

namespace {

const QString kModule = QStringLiteral("KORALDATAGUN");

class BookkeepingTest : public UpdateSite {
protected:
    void SetUp() override
    {
        UpdateSite::SetUp();
        openCompany(engine);
    }

    void openRegistry()
    {
        engine.DatabaseFirma.open(settingsFor(QStringLiteral("FIRMANAV")));
    }

    UpdateEngine engine{prompter};
};

const QString kGuncel = QStringLiteral(
    "CREATE TABLE GUNCEL (ID tinyint NOT NULL CONSTRAINT DF_GUNCEL_ID DEFAULT 0, "
    "STATU tinyint NOT NULL CONSTRAINT DF_GUNCEL_STATU DEFAULT 0, CONSTRAINT PK_GUNCEL PRIMARY KEY CLUSTERED (ID))");

} // namespace

TEST_F(BookkeepingTest, GuncelReadsZeroWithoutTableOrRowAndReportsTheSchemaLevel)
{
    EXPECT_EQ(engine.getguncel(100), 0);
    EXPECT_EQ(engine.getguncel(3), 0);
    EXPECT_EQ(prompter.reportLines, QStringList{QStringLiteral("Mevcut VT. Versiyonu:0")});

    run(kCompany, kGuncel);
    EXPECT_EQ(engine.getguncel(7), 0);
    EXPECT_TRUE(engine.setguncel(7, 1));
    EXPECT_TRUE(engine.setguncel(100, 40));
    EXPECT_TRUE(engine.setguncel(100, 50));
    EXPECT_EQ(engine.getguncel(7), 1);
    EXPECT_EQ(engine.getguncel(100), 50);
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT ID, STATU FROM GUNCEL ORDER BY ID")),
              (std::vector<QVariantList>{{7, 1}, {100, 50}}));
    EXPECT_EQ(prompter.reportLines.mid(1),
              (QStringList{QStringLiteral("Yeni VT.Versiyonu:40"), QStringLiteral("Yeni VT.Versiyonu:50"),
                           QStringLiteral("Mevcut VT. Versiyonu:50")}));
}

TEST_F(BookkeepingTest, SetguncelWithoutTableFails)
{
    EXPECT_THROW(engine.setguncel(1, 1), dataaccess::DataAccessError);
}

TEST_F(BookkeepingTest, ModuleLogComparesVersionsAsText)
{
    EXPECT_TRUE(engine.getmodulog(kModule, QStringLiteral("8.40"))) << "no MODULOG";
    logModule(kCompany, QStringLiteral("OTHER"), QStringLiteral("9.99"));
    EXPECT_TRUE(engine.getmodulog(kModule, QStringLiteral("8.40"))) << "nothing logged for the module";

    const struct {
        const char *name;
        QString logged, version;
        bool mayRun;
    } cases[] = {
        {"same version", "8.40", "8.40", true},
        {"newer logged", "8.48", "8.40", false},
        {"text order, not numeric", "10.0", "9.0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        run(kCompany, QStringLiteral("DELETE FROM MODULOG WHERE MODULNAME='%1'").arg(kModule));
        logModule(kCompany, kModule, c.logged);
        EXPECT_EQ(engine.getmodulog(kModule, c.version), c.mayRun);
    }
}

TEST_F(BookkeepingTest, SetmodulogIgnoresItsErrors)
{
    EXPECT_NO_THROW(engine.setmodulog(1, kModule, QStringLiteral("8.40"), QString(), QString()));
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BookkeepingTest, SetmodulogWritesThroughTheModuleLogProcedure)
{
    logModule(kCompany, QStringLiteral("OTHER"), QStringLiteral("1.0"));
    run(kCompany, QStringLiteral("EXEC SP_SET_MODULOGEX 1, 'OTHER', '1.0', '', ''"));
    engine.setmodulog(1, kModule, QStringLiteral("8.40"), QString(), QString());
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT MODULVER, LOG_TYPE, USERNAME FROM MODULOG WHERE MODULNAME='%1'")
                                 .arg(kModule)),
              (std::vector<QVariantList>{{QStringLiteral("8.40"), 1, QString()}}));
    EXPECT_FALSE(engine.getmodulog(kModule, QStringLiteral("8.39")));
}

TEST_F(BookkeepingTest, ModuleTablesAreCreatedOnceAndAnObjectOfTheNameIsKept)
{
    openRegistry();
    run(QStringLiteral("FIRMANAV"), QStringLiteral("CREATE VIEW VELKARIS AS SELECT 1 AS A"));
    engine.create_selvoratables();
    engine.create_selvoratables();

    const QStringList modules = QStringList(ActiveEdition().Modules.begin(),
                                            ActiveEdition().Modules.begin() + ActiveEdition().ModuleCount);
    for (const QString &module : modules) {
        SCOPED_TRACE(module.toStdString());
        const QString expected = module == QLatin1String("VELKARIS") ? QStringLiteral("V") : QStringLiteral("U");
        EXPECT_EQ(rows(QStringLiteral("FIRMANAV"),
                       QStringLiteral("SELECT rtrim(xtype) FROM sysobjects WHERE name='%1'").arg(module)),
                  std::vector<QVariantList>{{expected}});
    }
    EXPECT_EQ(columns(QStringLiteral("FIRMANAV"), QStringLiteral("GUNCELKORAL")),
              (QStringList{QStringLiteral("VERSION"), QStringLiteral("TARIH"), QStringLiteral("DATA")}));
}

TEST_F(BookkeepingTest, TableAlanEkleFirAddsToTheRegistryOnce)
{
    openRegistry();
    engine.TableAlanEkleFir(QStringLiteral("FIRMALAR"), QStringLiteral("FIRMA_NO"), QStringLiteral("CHAR(1) NULL"));
    engine.TableAlanEkleFir(QStringLiteral("FIRMALAR"), QStringLiteral("FIRMA_NO"), QStringLiteral("CHAR(1) NULL"));
    EXPECT_EQ(columns(QStringLiteral("FIRMANAV"), QStringLiteral("FIRMALAR")).filter(QStringLiteral("FIRMA_NO")).size(), 1);
    EXPECT_THROW(engine.TableAlanEkleFir(QStringLiteral("YOK"), QStringLiteral("C"), QStringLiteral("INT")),
                 dataaccess::DataAccessError);
    EXPECT_TRUE(prompter.reportLines.isEmpty());
}

TEST_F(BookkeepingTest, CatalogueChecksAnswerEachNameByItself)
{
    run(kCompany, QStringLiteral("CREATE TABLE IKI_ARAC (ID int)"));
    run(kCompany, QStringLiteral("CREATE VIEW IKI_SATIS AS SELECT 1 AS A"));
    EXPECT_TRUE(engine.isUserTable(QStringLiteral("IKI_ARAC")));
    EXPECT_FALSE(engine.isUserTable(QStringLiteral("IKI_AALIS")));
    EXPECT_FALSE(engine.isUserTable(QStringLiteral("IKI_SATIS")));

    EXPECT_TRUE(engine.isExists(QStringLiteral("IKI_ARAC")));
    EXPECT_TRUE(engine.isExists(QStringLiteral("IKI_SATIS")));
    EXPECT_FALSE(engine.isExists(QStringLiteral("IKI_AALIS")));
    engine.Database1.close();
    EXPECT_FALSE(engine.isExists(QStringLiteral("IKI_ARAC"))) << "errors give false";
}

TEST_F(BookkeepingTest, ScalarQueriesBindTheirValues)
{
    const struct {
        const char *name;
        QString text;
        QVariant values, expected;
    } cases[] = {
        {"list binds in order, extra ignored", "SELECT :a - :b", QVariantList{5, 2, 9}, 3},
        {"single value binds the first", "SELECT :a + 1", 41, 42},
        {"NULL result gives the default", "SELECT NULL", QVariant(), QStringLiteral("yok")},
        {"no row gives the default", "SELECT 1 WHERE 1=0", QVariant(), QStringLiteral("yok")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getScalar(engine.Database1, c.text, c.values, QStringLiteral("yok")).toString(),
                  c.expected.toString());
    }
    EXPECT_TRUE(execParams(engine.Database1, QStringLiteral("CREATE TABLE P (A int)"), QVariant()));
    EXPECT_TRUE(execParams(engine.Database1, QStringLiteral("INSERT INTO P VALUES (:a)"), 7));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT A FROM P")), QStringLiteral("7"));
    EXPECT_THROW(getScalar(engine.Database1, QStringLiteral("SELECT * FROM YOK"), QVariant(), 0),
                 dataaccess::DataAccessError);
}

} // namespace navirko::test
