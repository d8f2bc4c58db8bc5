// The built navsql end to end: data folder creation, GO splitting with
// counts, -b, logins, output options, timeouts and refused arguments.
#include "navsql_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using navsqltest::NavsqlResult;
using navsqltest::NavsqlRun;

TEST_F(NavsqlRun, CreatesTheDataFolderAndPrintsResults)
{
    const NavsqlResult r = run({"-S", server(), "-Q", "SELECT 1 AS A, 'İş' AS B, NULL AS C"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "A\tB\tC\n1\tİş\tNULL\n(1 row affected)\n");
    EXPECT_TRUE(QDir(folder.filePath("data")).exists());
}

TEST_F(NavsqlRun, GoCountsAndScriptFiles)
{
    const QString script = write("s.sql", "CREATE TABLE T (A int NULL)\nGO\nSET NOCOUNT ON\nINSERT INTO T VALUES (1)\nGO 3\n"
                                          "/*\nGO\n*/\nSELECT COUNT(*) AS N FROM T\n");
    const NavsqlResult r = run({"-S", server(), "-i", script});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "N\n3\n"); // NOCOUNT stays on for the session

    const NavsqlResult missing = run({"-S", server(), "-i", folder.filePath("nope.sql")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("nope.sql"));
}

TEST_F(NavsqlRun, ExitOnErrorStopsAfterTheFailingBatch)
{
    const QString script = "SELECT 1 AS A\nGO\nSELECT * FROM NOPE\nGO\nSELECT 2 AS B\n";
    const QString error = "Msg 208, Level 16, State 1, Line 1\nInvalid object name 'NOPE'.\n";
    const NavsqlResult stopped = run({"-S", server(), "-b", "-Q", script});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.out, "A\n1\n(1 row affected)\n" + error);

    const NavsqlResult goesOn = run({"-S", server(), "-Q", script});
    EXPECT_EQ(goesOn.exitCode, 0);
    EXPECT_EQ(goesOn.out, "A\n1\n(1 row affected)\n" + error + "B\n2\n(1 row affected)\n");
}

TEST_F(NavsqlRun, SaPasswordOfANewFolderIsChecked)
{
    EXPECT_EQ(run({"-S", server(), "--sa-password", "Gizli1", "-P", "Gizli1", "-Q", "SELECT 1"}).exitCode, 0);
    const NavsqlResult wrong = run({"-S", server(), "-Q", "SELECT 1"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("Login failed for user 'sa'.")) << wrong.err.toStdString();
    EXPECT_TRUE(wrong.out.isEmpty());
}

TEST_F(NavsqlRun, PasswordFromSqlcmdPasswordUnlessMinusPGivesOne)
{
    ASSERT_EQ(run({"-S", server(), "--sa-password", "Gizli1", "-P", "Gizli1", "-Q", "SELECT 1"}).exitCode, 0);
    const NavsqlResult fromEnvironment = run({"-S", server(), "-Q", "SELECT 1 AS A"}, {{"SQLCMDPASSWORD", "Gizli1"}});
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.err.toStdString();
    EXPECT_EQ(fromEnvironment.out, "A\n1\n(1 row affected)\n");
    const NavsqlResult overridden =
        run({"-S", server(), "-P", "Yanlis", "-Q", "SELECT 1"}, {{"SQLCMDPASSWORD", "Gizli1"}});
    EXPECT_EQ(overridden.exitCode, 1);
    EXPECT_TRUE(overridden.err.contains("Login failed for user 'sa'.")) << overridden.err.toStdString();
}

TEST_F(NavsqlRun, OutputOptions)
{
    const QString query = "SET NOCOUNT ON\nCREATE TABLE #T (K char(3) NULL, N int NULL)\n"
                          "INSERT INTO #T VALUES ('a', 1)\nINSERT INTO #T VALUES ('b', 2)\n"
                          "INSERT INTO #T VALUES (NULL, 3)\nSELECT K AS \"K \", N FROM #T ORDER BY N\n";
    struct Case {
        const char *name;
        QStringList args;
        QString expected;
    };
    const Case cases[] = {
        {"default", {}, "K \tN\na  \t1\nb  \t2\nNULL\t3\n"},
        {"-h -1: no headings", {"-h", "-1"}, "a  \t1\nb  \t2\nNULL\t3\n"},
        {"-h 2: headings every two rows", {"-h", "2"}, "K \tN\na  \t1\nb  \t2\nK \tN\nNULL\t3\n"},
        {"-W: trailing spaces off", {"-W"}, "K\tN\na\t1\nb\t2\nNULL\t3\n"},
        {"-s and -W", {"-W", "-s", ","}, "K,N\na,1\nb,2\nNULL,3\n"},
        {"-s, -h -1 and -I", {"-s", "|", "-h", "-1", "-I"}, "a  |1\nb  |2\nNULL|3\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NavsqlResult r = run(QStringList{"-S", server(), "-Q", query} + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.expected.toStdString());
    }
}

TEST_F(NavsqlRun, OutputFile)
{
    const NavsqlResult r = run({"-S", server(), "-o", "sonuc.txt", "-Q", "SELECT 'İş' AS B"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    QFile file(folder.filePath("sonuc.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "B\nİş\n(1 row affected)\n");

    const NavsqlResult unwritable = run({"-S", server(), "-o", "yok/sonuc.txt", "-Q", "SELECT 1"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("yok/sonuc.txt")) << unwritable.err.toStdString();
}

TEST_F(NavsqlRun, QueryTimeoutCancelsTheBatchAndTheRunGoesOn)
{
    const QString script = "DECLARE @i int\nSET @i = 0\nWHILE 1 = 1 SET @i = 1\nGO\nSELECT 2 AS B\n";
    const QString timeout = "Msg 0, Level 11, State 0, Line 0\nQuery timeout expired\n";
    const NavsqlResult goesOn = run({"-S", server(), "-t", "1", "-l", "5", "-Q", script});
    EXPECT_EQ(goesOn.exitCode, 0) << goesOn.err.toStdString();
    EXPECT_EQ(goesOn.out, timeout + "B\n2\n(1 row affected)\n");

    const NavsqlResult stopped = run({"-S", server(), "-t", "1", "-b", "-Q", script});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.out, timeout);
}

TEST_F(NavsqlRun, HelpListsEveryOptionAndWrongUsageExitsWith2)
{
    const NavsqlResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: navsql -S SERVER"));
    EXPECT_TRUE(help.out.contains("SQLCMDPASSWORD"));
    for (const char *option : {"-S", "-U", "-P", "-d", "-i", "-Q", "-b", "-h", "-W", "-s", "-o", "-v", "-I", "-f",
                               "-l", "-t", "--sa-password", "--server-version", "--help", "-?", "GO", ":setvar",
                               "$(name)", ":r", ":on error", "[:]EXIT", "[:]QUIT"}) {
        SCOPED_TRACE(option);
        const QRegularExpression line("\\n  (\\S+, )*" + QRegularExpression::escape(option) + "[ ,]");
        EXPECT_TRUE(help.out.contains(line)) << help.out.toStdString();
    }
    const NavsqlResult refused = run({"-S", server()});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("Give either -i FILE or -Q"));

    const NavsqlResult headersOff = run({"-S", server(), "-h", "-1", "-Q", "SELECT 1 AS A"});
    EXPECT_EQ(headersOff.exitCode, 0) << headersOff.err.toStdString();
    EXPECT_EQ(headersOff.out, "1\n(1 row affected)\n");
}
