// Sessions over one data folder: logins, persistence across reopening, two
// connections (also from two processes) seeing each other's changes, each
// one's client address, the attach limit, USE in a parameterised batch.
#include "engine_fixture.h"

#include "tsql/runtime/errors.h"

#include <QProcess>
#include <QRegularExpression>

using tsqltest::EngineTest;
using tsqltest::render;

namespace {

int errorNumberOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const tsql::Error &error) {
        return error.message().number;
    }
    return 0;
}

} // namespace

TEST_F(EngineTest, LoginChecksNameAndPassword)
{
    struct Case {
        const char *name;
        QString login, password, database;
        int error;
    } cases[] = {
        {"sa with empty password", QStringLiteral("sa"), QString(), QStringLiteral("master"), 0},
        {"login name without case", QStringLiteral("SA"), QString(), QStringLiteral("master"), 0},
        {"wrong password", QStringLiteral("sa"), QStringLiteral("x"), QStringLiteral("master"), 18456},
        {"unknown login", QStringLiteral("nobody"), QString(), QStringLiteral("master"), 18456},
        {"missing database", QStringLiteral("sa"), QString(), QStringLiteral("NODB"), 4060},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorNumberOf([&] { tsql::Session::connect(m_server, c.login, c.password, c.database); }), c.error);
    }
}

TEST_F(EngineTest, SaPasswordOfANewFolderIsStoredHashed)
{
    QTemporaryDir dir;
    tsql::Server::CreateOptions options;
    options.saPassword = QStringLiteral("Gizli.123");
    auto server = tsql::Server::open(dir.path(), options);
    EXPECT_EQ(errorNumberOf([&] { tsql::Session::connect(server, QStringLiteral("sa"), QString()); }), 18456);
    EXPECT_NO_THROW(tsql::Session::connect(server, QStringLiteral("sa"), QStringLiteral("Gizli.123")));
    QFile master(dir.filePath(QStringLiteral("master.sqlite")));
    ASSERT_TRUE(master.open(QIODevice::ReadOnly));
    EXPECT_FALSE(master.readAll().contains("Gizli.123"));
}

TEST_F(EngineTest, DataSurvivesReopeningTheFolder)
{
    run(QStringLiteral("CREATE DATABASE KALICI"));
    run(QStringLiteral("USE KALICI\nCREATE TABLE T (ID int IDENTITY(1,1), AD varchar(10) NOT NULL DEFAULT 'x')\n"
                       "INSERT INTO T (AD) VALUES ('a')"));
    m_session.reset();
    m_server.reset();
    m_server = tsql::Server::open(m_dir.path());
    auto session = connect(QStringLiteral("KALICI"));
    EXPECT_EQ(render(session->execute(QStringLiteral("INSERT INTO T DEFAULT VALUES\nSELECT ID, AD FROM T"))),
              QStringLiteral("(1 rows affected)\nID\tAD\n1\ta\n2\tx\n(2 rows affected)"));
    EXPECT_EQ(render(session->execute(
                  QStringLiteral("SELECT c.name, c.colstat FROM syscolumns c WHERE c.id = OBJECT_ID('T') ORDER BY colid"))),
              QStringLiteral("name\tcolstat\nID\t1\nAD\t0\n(2 rows affected)"));
}

TEST_F(EngineTest, TwoSessionsSeeEachOthersCommittedChanges)
{
    run(QStringLiteral("CREATE TABLE ORTAK (V int NULL)"));
    auto other = connect();
    EXPECT_EQ(render(other->execute(QStringLiteral("INSERT INTO ORTAK VALUES (7)"))), QStringLiteral("(1 rows affected)"));
    EXPECT_EQ(run(QStringLiteral("SELECT V FROM ORTAK")), QStringLiteral("V\n7\n(1 rows affected)"));
    run(QStringLiteral("ALTER TABLE ORTAK ADD W varchar(5) NULL"));
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT * FROM ORTAK"))),
              QStringLiteral("V\tW\n7\tNULL\n(1 rows affected)"));
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT count(*) N FROM master..sysprocesses"))),
              QStringLiteral("N\n2\n(1 rows affected)"));
    // A trigger made by one session fires for the other, which has written to the table before.
    run(QStringLiteral("CREATE TABLE ORTAK_LOG (V int NULL)"));
    run(QStringLiteral("CREATE TRIGGER TRG_ORTAK ON ORTAK FOR INSERT AS INSERT INTO ORTAK_LOG SELECT V FROM inserted"));
    other->execute(QStringLiteral("INSERT INTO ORTAK (V) VALUES (8)"));
    EXPECT_EQ(run(QStringLiteral("SELECT V FROM ORTAK_LOG")), QStringLiteral("V\n8\n(1 rows affected)"));
}

TEST_F(EngineTest, AnotherProcessSeesAndMakesCommittedChanges)
{
    const auto navsql = [this](const QString &batch) {
        QProcess process;
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql"),
                      {QStringLiteral("-S"), QStringLiteral("embedded:") + m_dir.path(), QStringLiteral("-Q"), batch});
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    };
    run(QStringLiteral("CREATE TABLE ORTAK (V int NULL)\nINSERT INTO ORTAK VALUES (1)"));
    EXPECT_EQ(run(QStringLiteral("SELECT count(*) N FROM ORTAK")), QStringLiteral("N\n1\n(1 rows affected)"));

    EXPECT_EQ(navsql(QStringLiteral("INSERT INTO ORTAK VALUES (2)\n"
                                    "IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = OBJECT_ID('ORTAK') AND name = 'W')\n"
                                    "  ALTER TABLE ORTAK ADD W varchar(5) NULL")),
              QStringLiteral("(1 row affected)\n"));
    EXPECT_EQ(run(QStringLiteral("SELECT V, W FROM ORTAK ORDER BY V")),
              QStringLiteral("V\tW\n1\tNULL\n2\tNULL\n(2 rows affected)"));

    run(QStringLiteral("UPDATE ORTAK SET W = 'biz' WHERE V = 1"));
    EXPECT_EQ(navsql(QStringLiteral("SELECT V, W FROM ORTAK ORDER BY V")),
              QStringLiteral("V\tW\n1\tbiz\n2\tNULL\n(2 rows affected)\n"));
}

TEST_F(EngineTest, MoreDatabasesThanSqliteAttachesStayReachable)
{
    QStringList names;
    for (int i = 0; i < 13; ++i) {
        names << QStringLiteral("DB%1").arg(i);
        run(QStringLiteral("CREATE DATABASE DB%1").arg(i));
        run(QStringLiteral("CREATE TABLE DB%1..T (V int NULL)").arg(i));
        run(QStringLiteral("INSERT INTO DB%1..T VALUES (%1)").arg(i));
    }
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            EXPECT_EQ(run(QStringLiteral("SELECT V FROM %1..T").arg(names[i])),
                      QStringLiteral("V\n%1\n(1 rows affected)").arg(i));
        }
}

TEST_F(EngineTest, UseInsideAParameterisedBatchEndsWithIt)
{
    run(QStringLiteral("CREATE DATABASE IKINCI"));
    run(QStringLiteral("USE IKINCI"), {{QStringLiteral("x"), 1}});
    EXPECT_EQ(m_session->currentDatabase(), QStringLiteral("master"));
    run(QStringLiteral("USE IKINCI"));
    EXPECT_EQ(m_session->currentDatabase(), QStringLiteral("IKINCI"));
}

TEST_F(EngineTest, NamedParametersBindByNameWithoutCase)
{
    EXPECT_EQ(run(QStringLiteral("SELECT :Ad AS A, :ad + 'x' AS B, :N * 2 AS C"),
                  {{QStringLiteral("AD"), QStringLiteral("k")}, {QStringLiteral("n"), 21}}),
              QStringLiteral("A\tB\tC\nk\tkx\t42\n(1 rows affected)"));
    EXPECT_EQ(run(QStringLiteral("DECLARE @b varbinary(max) SET @b = :b SELECT DATALENGTH(@b) AS L"),
                  {{QStringLiteral("b"), QByteArray("\x01\x02\x03", 3)}}),
              QStringLiteral("L\n3\n(1 rows affected)")); // bound bytes are varbinary, not text
    EXPECT_EQ(run(QStringLiteral("SELECT :missing")),
              QStringLiteral("Msg 137, Level 15, State 2, Line 1\nMust declare the scalar variable \":missing\"."));
}

TEST_F(EngineTest, EachConnectionHasItsOwnClientAddress)
{
    const QString query =
        QStringLiteral("SELECT net_address + '/' + net_library AS A FROM master..sysprocesses WHERE spid = @@SPID");
    auto other = connect();
    const QString mine = run(query);
    const QString theirs = render(other->execute(query));
    EXPECT_NE(mine, theirs);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^A\\n[0-9A-F]{12}/LPC\\n")).match(mine).hasMatch()) << mine.toStdString();
    EXPECT_EQ(run(query), mine);
}
