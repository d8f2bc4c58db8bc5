// Transactions across sessions and databases: a closed session rolls back,
// one transaction covers several database files, and databases beyond the
// attach limit wait for the transaction to end.
#include "engine_fixture.h"

using tsqltest::EngineTest;
using tsqltest::render;

TEST_F(EngineTest, ClosingASessionRollsBackItsTransaction)
{
    run(QStringLiteral("CREATE TABLE ACIK (V int NULL)"));
    {
        auto other = connect();
        EXPECT_EQ(render(other->execute(QStringLiteral("BEGIN TRAN INSERT INTO ACIK VALUES (1)"))),
                  QStringLiteral("(1 rows affected)"));
    }
    // The write lock went with the session: this insert does not wait.
    run(QStringLiteral("INSERT INTO ACIK VALUES (2)"));
    EXPECT_EQ(run(QStringLiteral("SELECT V FROM ACIK")), QStringLiteral("V\n2\n(1 rows affected)"));
}

TEST_F(EngineTest, OneTransactionCoversSeveralDatabases)
{
    run(QStringLiteral("CREATE DATABASE DIGER CREATE TABLE DIGER..T (V int NULL) CREATE TABLE T (V int NULL)"));
    EXPECT_EQ(run(QStringLiteral("BEGIN TRAN INSERT INTO T VALUES (1) INSERT INTO DIGER..T VALUES (1) "
                                 "USE DIGER INSERT INTO T VALUES (2) ROLLBACK "
                                 "SELECT (SELECT COUNT(*) FROM T) A, (SELECT COUNT(*) FROM master..T) B")),
              QStringLiteral("(1 rows affected)\n(1 rows affected)\n(1 rows affected)\nA\tB\n0\t0\n(1 rows affected)"));
}

TEST_F(EngineTest, DatabasesBeyondTheAttachLimitWaitForTheTransaction)
{
    for (int i = 0; i < 12; ++i)
        run(QStringLiteral("CREATE DATABASE DB%1 CREATE TABLE DB%1..T (V int NULL)").arg(i));
    run(QStringLiteral("BEGIN TRAN"));
    int refused = 0;
    for (int i = 0; i < 12; ++i) {
        const auto output = m_session->execute(QStringLiteral("INSERT INTO DB%1..T VALUES (%1)").arg(i));
        if (output.hasError()) {
            EXPECT_EQ(output.firstError()->number, 40517);
            ++refused;
        }
    }
    EXPECT_EQ(refused, 2); // master and ten databases take part
    run(QStringLiteral("COMMIT"));
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(m_session->execute(QStringLiteral("INSERT INTO DB%1..T VALUES (%1)").arg(i)).hasError());
}

// A session keeps what it read of the catalogue only while nobody changed it:
// a rolled-back column is gone again, and a later change is seen at once.
TEST_F(EngineTest, RolledBackCatalogueChangesAreNotRemembered)
{
    run(QStringLiteral("CREATE TABLE GERI (V int NULL)"));
    EXPECT_EQ(run(QStringLiteral("BEGIN TRAN ALTER TABLE GERI ADD W int NULL SELECT * FROM GERI ROLLBACK")),
              QStringLiteral("V\tW\n(0 rows affected)"));
    EXPECT_EQ(run(QStringLiteral("SELECT * FROM GERI")), QStringLiteral("V\n(0 rows affected)"));
    run(QStringLiteral("BEGIN TRAN ALTER TABLE GERI ADD W int NULL SELECT * FROM GERI ROLLBACK"));
    run(QStringLiteral("ALTER TABLE GERI ADD X int NULL"));
    EXPECT_EQ(run(QStringLiteral("SELECT * FROM GERI")), QStringLiteral("V\tX\n(0 rows affected)"));
}
