// #temp tables belong to their connection: two sessions each have their own
// #t under one name, and a closed session's tables are gone.
#include "engine_fixture.h"

using tsqltest::EngineTest;
using tsqltest::render;

TEST_F(EngineTest, TempTablesAreIsolatedPerSessionAndGoneOnDisconnect)
{
    auto other = connect();
    const QString create = QStringLiteral("CREATE TABLE #t (KIM varchar(10) NULL)");
    EXPECT_EQ(run(create + QStringLiteral(" INSERT INTO #t VALUES ('bir')")), QStringLiteral("(1 rows affected)"));
    EXPECT_EQ(render(other->execute(create + QStringLiteral(" INSERT INTO #t VALUES ('iki') INSERT INTO #t VALUES ('iki')"))),
              QStringLiteral("(1 rows affected)\n(1 rows affected)"));

    EXPECT_EQ(run(QStringLiteral("SELECT KIM, COUNT(*) N FROM #t GROUP BY KIM")), QStringLiteral("KIM\tN\nbir\t1\n(1 rows affected)"));
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT KIM, COUNT(*) N FROM #t GROUP BY KIM"))),
              QStringLiteral("KIM\tN\niki\t2\n(1 rows affected)"));

    // Dropping one session's #t leaves the other's in place.
    run(QStringLiteral("DROP TABLE #t"));
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT COUNT(*) N FROM #t"))), QStringLiteral("N\n2\n(1 rows affected)"));

    other.reset();
    other = connect();
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT OBJECT_ID('tempdb..#t') ID SELECT * FROM #t"))),
              QStringLiteral("ID\nNULL\n(1 rows affected)\nMsg 208, Level 16, State 1, Line 1\nInvalid object name '#t'."));
}
