// Tables opened by name on the embedded engine: fields, append, edit of the
// first row, post, text cut to the column width, blobs to and from files.
#include "embedded_fixture.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "dataaccess/table.h"

#include <QFile>

using namespace dataaccess;

namespace {

class TableTest : public EmbeddedTest {
protected:
    void run(const QString &text)
    {
        Statement s(connection);
        s.setText(text);
        s.execute();
    }
    QString writeFile(const QString &name, const QByteArray &data)
    {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    }
};

} // namespace

TEST_F(TableTest, FieldsWithTypesAndWidths)
{
    run("CREATE TABLE FIRKIM (ID int IDENTITY(1,1) NOT NULL, EADI varchar(40) NULL, UNVAN nvarchar(30) NULL, "
        "HANE smallint NOT NULL, TUTAR decimal(18, 2) NULL, DATA image NULL)");
    Table t(connection, "Fırkım"); // names match by Turkish rules: ı is the lower case of I
    t.open();
    struct Case {
        const char *name;
        int xtype;
        int size;
        bool nullable;
        bool identity;
    };
    const Case cases[] = {
        {"ID", 56, 4, false, true},       {"EADI", 167, 40, true, false}, {"UNVAN", 231, 30, true, false},
        {"HANE", 52, 2, false, false},    {"TUTAR", 106, 9, true, false}, {"DATA", 34, 16, true, false},
    };
    ASSERT_EQ(t.fields().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const FieldInfo &f = t.fields()[i];
        EXPECT_EQ(f.name, cases[i].name);
        EXPECT_EQ(f.xtype, cases[i].xtype);
        EXPECT_EQ(f.size, cases[i].size);
        EXPECT_EQ(f.nullable, cases[i].nullable);
        EXPECT_EQ(f.identity, cases[i].identity);
    }
    EXPECT_EQ(t.field("tutar")->precision, 18);
    EXPECT_EQ(t.field("TUTAR")->scale, 2);
    EXPECT_EQ(t.field("NOPE"), nullptr);

    Table missing(connection, "NOPE");
    try {
        missing.open();
        ADD_FAILURE() << "opened";
    } catch (const DataAccessError &e) {
        EXPECT_EQ(e.number(), 208);
    }
}

TEST_F(TableTest, AppendThenEditFirstRow)
{
    run("CREATE TABLE FIRKIM (EADI varchar(10) NULL, ADR1 char(5) NULL, TLF varchar(20) NULL)");
    for (const QString tlf : {"0212 555 00 00", "0216 444 11 11"}) {
        Table t(connection, "FIRKIM");
        t.open();
        if (t.rowCount() == 0)
            t.append();
        else
            t.edit(0);
        t.setValue("EADI", u"Şahin Otomotiv Ticaret"_qs);
        t.setValue("TLF", tlf);
        t.post();
    }
    Table t(connection, "FIRKIM");
    t.open();
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.value(0, "EADI").toString(), u"Şahin Otom"_qs);
    EXPECT_EQ(t.value(0, "TLF").toString(), "0216 444 11 11");
    EXPECT_TRUE(t.value(0, "ADR1").isNull());
}

TEST_F(TableTest, PessimisticLockHoldsATransactionUntilPost)
{
    run("CREATE TABLE FIRKIM (EADI varchar(10) NULL)");
    Table t(connection, "FIRKIM");
    t.open(Table::Lock::Pessimistic);
    EXPECT_TRUE(connection.inTransaction());
    t.append();
    t.setValue("EADI", "a");
    t.post();
    EXPECT_FALSE(connection.inTransaction());

    connection.beginTransaction(); // the caller's transaction stays the caller's
    t.open(Table::Lock::Pessimistic);
    t.edit(0);
    t.setValue("EADI", "b");
    t.post();
    EXPECT_TRUE(connection.inTransaction());
    connection.rollback();
    t.open();
    EXPECT_EQ(t.value(0, "EADI").toString(), "a");
}

TEST_F(TableTest, EditLocatesTheRowAmongEqualLookingOnes)
{
    run("CREATE TABLE DEPO (DEPO_KODU int IDENTITY(1,1) NOT NULL, DEPO_ADI varchar(20) NULL, SIRA int NULL)");
    Table t(connection, "DEPO");
    t.open();
    for (int i = 0; i < 3; ++i) {
        t.append();
        t.setValue("DEPO_ADI", "Depo");
        t.post();
    }
    t.open();
    ASSERT_EQ(t.rowCount(), 3);
    t.edit(1);
    t.setValue("SIRA", 2);
    t.post();
    t.edit(1);
    t.setValue("DEPO_KODU", 99);
    t.post(); // identity columns are never written
    Statement s(connection);
    s.setText("SELECT DEPO_KODU FROM DEPO WHERE SIRA = 2");
    s.open();
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toInt(), t.value(1, "DEPO_KODU").toInt());
    EXPECT_FALSE(s.next());
}

TEST_F(TableTest, FailedPostKeepsTheRowOpen)
{
    run("CREATE TABLE FIRMALAR (FIRMA_ADI varchar(30) NOT NULL, YILI char(4) NULL)");
    Table t(connection, "FIRMALAR");
    t.open();
    t.append();
    t.setValue("YILI", "2024");
    try {
        t.post();
        ADD_FAILURE() << "posted";
    } catch (const DataAccessError &e) {
        EXPECT_EQ(e.number(), 515);
    }
    t.setValue("FIRMA_ADI", "Deneme");
    t.post();
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_THROW(t.setValue("YILI", "2025"), DataAccessError); // no longer in append
}

TEST_F(TableTest, BlobFromFileAndBackToFile)
{
    run("CREATE TABLE KUR (VERSION varchar(20) NULL, TARIH datetime NULL, DATA image NULL)");
    QByteArray archive("Rar!\x1a\x07\x00", 7);
    for (int i = 0; i < 70000; ++i)
        archive.append(char(i * 7));
    const QString source = writeFile("KUR.tmp", archive);
    {
        Table t(connection, "KUR");
        t.open();
        t.append();
        t.setValue("VERSION", "8.48.1");
        t.loadBlobFromFile("DATA", source);
        t.post();
    }
    Table t(connection, "KUR");
    t.open();
    ASSERT_EQ(t.rowCount(), 1);
    t.edit(0);
    const QString target = folder.filePath("out.tmp");
    t.saveBlobToFile("DATA", target);
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_TRUE(back.readAll() == archive);

    try {
        t.loadBlobFromFile("DATA", folder.filePath("missing.tmp"));
        ADD_FAILURE() << "loaded";
    } catch (const DataAccessError &e) {
        EXPECT_TRUE(e.text().contains("missing.tmp"));
    }
}
