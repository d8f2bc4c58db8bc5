// The built navsql end to end: data folder creation, GO splitting with
// counts, -b, login checks and refused arguments.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NavsqlResult {
    int exitCode = -1;
    QString out;
    QString err;
};

NavsqlResult navsql(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql"), args);
    NavsqlResult run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

class NavsqlRun : public ::testing::Test {
protected:
    QString server() const { return "embedded:" + folder.filePath("data"); }
    QTemporaryDir folder;
};

} // namespace

TEST_F(NavsqlRun, CreatesTheDataFolderAndPrintsResults)
{
    const NavsqlResult r = navsql({"-S", server(), "-Q", "SELECT 1 AS A, 'İş' AS B, NULL AS C"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "A\tB\tC\n1\tİş\tNULL\n(1 row affected)\n");
    EXPECT_TRUE(QDir(folder.filePath("data")).exists());
}

TEST_F(NavsqlRun, GoCountsAndScriptFiles)
{
    QFile script(folder.filePath("s.sql"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("CREATE TABLE T (A int NULL)\nGO\nSET NOCOUNT ON\nINSERT INTO T VALUES (1)\nGO 3\n"
                 "/*\nGO\n*/\nSELECT COUNT(*) AS N FROM T\n");
    script.close();
    const NavsqlResult r = navsql({"-S", server(), "-i", script.fileName()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "N\n3\n"); // NOCOUNT stays on for the session

    const NavsqlResult missing = navsql({"-S", server(), "-i", folder.filePath("nope.sql")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("nope.sql"));
}

TEST_F(NavsqlRun, ExitOnErrorStopsAfterTheFailingBatch)
{
    const QString script = "SELECT 1 AS A\nGO\nSELECT * FROM NOPE\nGO\nSELECT 2 AS B\n";
    const QString error = "Msg 208, Level 16, State 1, Line 1\nInvalid object name 'NOPE'.\n";
    const NavsqlResult stopped = navsql({"-S", server(), "-b", "-Q", script});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.out, "A\n1\n(1 row affected)\n" + error);

    const NavsqlResult goesOn = navsql({"-S", server(), "-Q", script});
    EXPECT_EQ(goesOn.exitCode, 0);
    EXPECT_EQ(goesOn.out, "A\n1\n(1 row affected)\n" + error + "B\n2\n(1 row affected)\n");
}

TEST_F(NavsqlRun, SaPasswordOfANewFolderIsChecked)
{
    EXPECT_EQ(navsql({"-S", server(), "--sa-password", "Gizli1", "-P", "Gizli1", "-Q", "SELECT 1"}).exitCode, 0);
    const NavsqlResult wrong = navsql({"-S", server(), "-Q", "SELECT 1"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("Login failed for user 'sa'.")) << wrong.err.toStdString();
    EXPECT_TRUE(wrong.out.isEmpty());
}

TEST_F(NavsqlRun, HelpAndRefusedArguments)
{
    const NavsqlResult help = navsql({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: navsql -S SERVER"));
    const NavsqlResult refused = navsql({"-S", server()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("Give either -i FILE or -Q"));
}
