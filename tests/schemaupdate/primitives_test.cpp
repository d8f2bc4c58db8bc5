// The script runner and the guarded column primitives on a company database.
#include "schemaupdate/column_change.h"
#include "schemaupdate/update_engine.h"
#include "update_site.h"

namespace navirko::test {

namespace {

class PrimitivesTest : public UpdateSite {
protected:
    void SetUp() override
    {
        UpdateSite::SetUp();
        openCompany(engine, {QStringLiteral("CREATE TABLE T1 (ID int NOT NULL, AD varchar(30) NULL)"),
                             QStringLiteral("CREATE TABLE FIRKIM (FIRMA_ADI varchar(30) NULL)")});
    }

    QString typeOf(const QString &table, const QString &column) const
    {
        return scalar(kCompany, QStringLiteral("SELECT t.name + '(' + CAST(c.length AS varchar(10)) + ')' FROM syscolumns c "
                                               "JOIN systypes t ON t.xtype=c.xtype WHERE c.id=OBJECT_ID('%1') AND c.name='%2'")
                                    .arg(table, column));
    }

    UpdateEngine engine{prompter};
};

} // namespace

TEST_F(PrimitivesTest, ParsescriptRunsEveryBatchInOrderAndReportsTheFailingOne)
{
    engine.parsescript(QStringLiteral("CREATE TABLE ORDERS (N int, T varchar(5))\ngo\n"
                                      "INSERT INTO ORDERS VALUES (1, 'A')\n GO \n"
                                      "INSERT INTO NO_SUCH_TABLE VALUES (1)\nGO\n"
                                      "INSERT INTO ORDERS VALUES (2, 'B')"));
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT N, T FROM ORDERS ORDER BY N")),
              (std::vector<QVariantList>{{1, QStringLiteral("A")}, {2, QStringLiteral("B")}}));
    EXPECT_EQ(prompter.reportLines, QStringList{QStringLiteral("Hata : Invalid object name 'NO_SUCH_TABLE'.")});
}

TEST_F(PrimitivesTest, TableAlanEkleAddsOnceAndReportsAMissingTable)
{
    engine.TableAlanEkle(QStringLiteral("T1"), QStringLiteral("YENI"), QStringLiteral("VARCHAR(10) NULL"));
    engine.TableAlanEkle(QStringLiteral("T1"), QStringLiteral("YENI"), QStringLiteral("VARCHAR(10) NULL"));
    engine.TableAlanEkle(QStringLiteral("T1"), QStringLiteral("AD"), QStringLiteral("INT NULL"));
    EXPECT_EQ(columns(kCompany, QStringLiteral("T1")),
              (QStringList{QStringLiteral("ID"), QStringLiteral("AD"), QStringLiteral("YENI")}));
    EXPECT_EQ(typeOf(QStringLiteral("T1"), QStringLiteral("AD")), QStringLiteral("varchar(30)"));
    EXPECT_TRUE(prompter.reportLines.isEmpty());

    engine.TableAlanEkle(QStringLiteral("YOK"), QStringLiteral("C"), QStringLiteral("INT NULL"));
    EXPECT_EQ(prompter.reportLines,
              QStringList{QStringLiteral("Tablo Mevcut Değil !!! Table Adı:YOK. Alan Adı:C. Tipi:INT NULL")});
    EXPECT_TRUE(rows(kCompany, QStringLiteral("SELECT * FROM sysobjects WHERE name='YOK'")).empty());

    engine.TableAlanEkle(QStringLiteral("T1"), QStringLiteral("BOZUK"), QStringLiteral("NO_SUCH_TYPE(3)"));
    EXPECT_EQ(prompter.reportLines.value(1),
              QStringLiteral("Serverdan Alan Ekleyin !!! Table Adı:T1. Alan Adı:BOZUK. Tipi:NO_SUCH_TYPE(3)"));
    // Every call is one step of the bar, whatever happened.
    EXPECT_EQ(engine.report().position(), 5 * UpdateReport::Step);
}

TEST_F(PrimitivesTest, ProgressStartsAgainAfterPassingItsMaximum)
{
    for (int i = 0; i < UpdateReport::Maximum / UpdateReport::Step; ++i)
        engine.report().step();
    EXPECT_EQ(engine.report().position(), UpdateReport::Maximum);
    engine.report().step();
    EXPECT_EQ(engine.report().position(), 0);
}

TEST_F(PrimitivesTest, TableAlanBoyutDegisOnlyForCharAndVarcharAsWritten)
{
    engine.TableAlanBoyutDegis(QStringLiteral("T1"), QStringLiteral("AD"), QStringLiteral("varchar"), 80, QString());
    engine.TableAlanBoyutDegis(QStringLiteral("T1"), QStringLiteral("AD"), QStringLiteral("NVARCHAR"), 80, QString());
    EXPECT_EQ(typeOf(QStringLiteral("T1"), QStringLiteral("AD")), QStringLiteral("varchar(30)"));
    EXPECT_TRUE(prompter.progressCalls.empty());
    EXPECT_TRUE(prompter.reportLines.isEmpty());

    // Set to exactly the length given, also when shorter.
    engine.TableAlanBoyutDegis(QStringLiteral("T1"), QStringLiteral("AD"), QStringLiteral("VARCHAR"), 12,
                               QStringLiteral("NULL"));
    EXPECT_EQ(typeOf(QStringLiteral("T1"), QStringLiteral("AD")), QStringLiteral("varchar(12)"));
    // A missing column changes nothing and reports nothing.
    engine.TableAlanBoyutDegis(QStringLiteral("T1"), QStringLiteral("YOK"), QStringLiteral("CHAR"), 5, QString());
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    EXPECT_EQ(prompter.progressCalls.size(), 2u);
}

TEST_F(PrimitivesTest, TableAlanTipiDegistirNeedsACompanyRowAndAnotherBaseType)
{
    const QString table = QStringLiteral("T1");
    const QString column = QStringLiteral("AD");
    engine.TableAlanTipiDegistir(table, column, QStringLiteral("INT NULL"));
    EXPECT_EQ(typeOf(table, column), QStringLiteral("varchar(30)")) << "FIRKIM is empty";

    run(kCompany, QStringLiteral("INSERT INTO FIRKIM VALUES ('X')"));
    engine.TableAlanTipiDegistir(table, column, QStringLiteral("VARCHAR(45) NULL"));
    EXPECT_EQ(typeOf(table, column), QStringLiteral("varchar(30)")) << "same base type";

    engine.TableAlanTipiDegistir(table, column, QStringLiteral("datetime NULL"));
    EXPECT_EQ(typeOf(table, column), QStringLiteral("datetime(8)"));
    EXPECT_TRUE(prompter.reportLines.isEmpty());
}

TEST(BaseTypeTest, BaseTypeOfColumnTypes)
{
    const struct {
        QString type, base;
    } cases[] = {
        {"VARCHAR(45) NULL", "varchar"},
        {"datetime NULL", "datetime"},
        {"FLOAT", "float"},
        // The first "(" wins over the first blank.
        {"SMALLINT DEFAULT(0)", "smallint default"},
        {"TEXT", "text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        EXPECT_EQ(BaseTypeOf(c.type), c.base);
    }
}

TEST_F(PrimitivesTest, TableAlanDusurAndAdiDegistir)
{
    engine.TableAlanDusur(QStringLiteral("T1"), QStringLiteral("AD"));
    engine.TableAlanDusur(QStringLiteral("T1"), QStringLiteral("AD"));
    EXPECT_EQ(columns(kCompany, QStringLiteral("T1")), QStringList{QStringLiteral("ID")});
    EXPECT_TRUE(prompter.reportLines.isEmpty());

    engine.TableAlanAdiDegistir(QStringLiteral("T1"), QStringLiteral("ID"), QStringLiteral("NO"));
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
    EXPECT_EQ(columns(kCompany, QStringLiteral("T1")), QStringList{QStringLiteral("NO")});
    // A missing column is left alone.
    engine.TableAlanAdiDegistir(QStringLiteral("T1"), QStringLiteral("YOK"), QStringLiteral("VAR"));
    EXPECT_TRUE(prompter.reportLines.isEmpty());
}

} // namespace navirko::test
