// Statements with named parameters on the embedded engine: names used several
// times, a batch that begins with USE, parameter lists, errors.
#include "embedded_fixture.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"

using namespace dataaccess;

using StatementTest = EmbeddedTest;

TEST_F(StatementTest, ResultAfterUseAndNamedParameter)
{
    Statement q(connection);
    q.setText("use master\n\nSELECT count(*) as VAR\nFROM master..syslogins\nWHERE name=:Uadi");
    ASSERT_EQ(q.parameterCount(), 1);
    for (const auto &[login, expected] : {std::pair{"sa", 1}, std::pair{"NAVIRKO", 0}}) {
        SCOPED_TRACE(login);
        q.parameter("Uadi").value = QString(login);
        q.open();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value("VAR").toInt(), expected);
        EXPECT_FALSE(q.next());
    }
}

TEST_F(StatementTest, NameUsedSeveralTimesIsOneParameter)
{
    Statement q(connection);
    q.setText("CREATE TABLE GUNCEL (ID int NOT NULL, STATU int NULL)");
    q.execute();
    q.setText("if exists(select * from GUNCEL where ID=:id )\n"
              "  UPDATE GUNCEL SET STATU=:statu WHERE ID=:id \n"
              "else\n"
              "  INSERT INTO GUNCEL(ID,STATU) VALUES ( :id , :statu )");
    ASSERT_EQ(q.parameterCount(), 2);
    EXPECT_EQ(q.parameter(0).name, "id");
    EXPECT_EQ(q.parameter(1).name, "statu");
    q.parameter("ID").value = 100;
    for (int statu : {700, 701}) {
        q.parameter("statu").value = statu;
        q.execute();
        EXPECT_EQ(q.rowsAffected(), 1);
    }

    Statement read(connection);
    read.setText("if exists(select * from sysobjects where name='GUNCEL') \n"
                 "  SELECT STATU FROM GUNCEL WHERE ID=:id \n"
                 "else\n"
                 "  SELECT CAST(0 AS SMALLINT) AS STATU");
    read.parameter("id").value = 100;
    read.open();
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value("STATU").toInt(), 701);
    EXPECT_FALSE(read.next());
}

TEST_F(StatementTest, ErrorsAndMisuse)
{
    Statement q(connection);
    q.setText("SELECT * FROM NOPE WHERE A = :a");
    try {
        q.execute();
        ADD_FAILURE() << "executed";
    } catch (const DataAccessError &e) {
        EXPECT_EQ(e.number(), 208);
        EXPECT_EQ(e.text(), "Invalid object name 'NOPE'.");
    }
    EXPECT_THROW(q.parameter("b"), DataAccessError);
    EXPECT_THROW(q.parameter(1), DataAccessError);

    q.setText("SELECT 1 AS A");
    q.open();
    ASSERT_TRUE(q.next());
    EXPECT_THROW(q.value("B"), DataAccessError);
}
