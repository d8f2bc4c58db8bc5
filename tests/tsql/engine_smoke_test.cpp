// First end-to-end statements through Session::execute.
#include "engine_fixture.h"

using tsqltest::EngineTest;

TEST_F(EngineTest, SelectLiteral)
{
    EXPECT_EQ(run(QStringLiteral("select 1 as a, 'x' b")), QStringLiteral("a\tb\n1\tx\n(1 rows affected)"));
}

TEST_F(EngineTest, CreateInsertSelect)
{
    EXPECT_EQ(run(QStringLiteral("create database D1 collate Turkish_CI_AS")), QString());
    EXPECT_EQ(run(QStringLiteral("use D1\ncreate table T (ID int identity(1,1) not null, AD varchar(10) null, "
                                 "constraint PK_T primary key (ID))\ninsert into T (AD) values ('a')\n"
                                 "insert into T values ('b')\nselect * from T")),
              QStringLiteral("(1 rows affected)\n(1 rows affected)\nID\tAD\n1\ta\n2\tb\n(2 rows affected)"));
}
