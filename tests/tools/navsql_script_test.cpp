// navsql's sqlcmd commands in scripts, run by the built tool: scripting
// variables, :r, :on error, EXIT and QUIT, several -i files.
#include "navsql_support.h"

using navsqltest::NavsqlResult;
using navsqltest::NavsqlRun;

TEST_F(NavsqlRun, VariablesFromTheCommandLineSetvarAndTheEnvironment)
{
    const QString script = write("v.sql", "SET NOCOUNT ON\nCREATE TABLE $(Tablo) (A int)\n"
                                          "INSERT INTO $(Tablo) VALUES ($(Deger))\n"
                                          ":setvar Deger 7\n:SETVAR Metin \"iki \"\"kelime\"\"\"\n"
                                          "INSERT INTO $(tablo) VALUES ($(DEGER))\n"
                                          "SELECT A, '$(Metin)' AS M, '$(NAVSQL_ORTAM)' AS E, '$(' AS P "
                                          "FROM $(Tablo) ORDER BY A\n");
    const NavsqlResult r =
        run({"-S", server(), "-v", "Tablo=T1", "Deger=5", "-i", script}, {{"NAVSQL_ORTAM", "ortam"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "A\tM\tE\tP\n5\tiki \"kelime\"\tortam\t$(\n7\tiki \"kelime\"\tortam\t$(\n");
}

TEST_F(NavsqlRun, AVariableSetNowhereStopsTheRunNamingTheLine)
{
    struct Case {
        const char *name;
        QString script;
        QString variable;
        int line;
    };
    const Case cases[] = {
        {"never set", "SELECT 1 AS A\nGO\nSELECT $(Yok)\nGO\nSELECT 2 AS B\n", "Yok", 3},
        {"removed by :setvar", ":setvar X 1\n:setvar X\nSELECT 1 AS A\nGO\nSELECT $(X)\n", "X", 5},
        {"the password is no variable", "SELECT 1 AS A\nGO\nSELECT '$(SQLCMDPASSWORD)'\n", "SQLCMDPASSWORD", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NavsqlResult r = run({"-S", server(), "-P", "", "-Q", c.script}, {{"SQLCMDPASSWORD", "Gizli1"}});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "A\n1\n(1 row affected)\n");
        EXPECT_TRUE(r.err.contains(QString("line %1: '%2' scripting variable not defined.")
.arg(c.line).arg(c.variable)))
            << r.err.toStdString();
    }
}

TEST_F(NavsqlRun, ReadFileJoinsTheScriptInPlace)
{
    write("alt dosya.sql", "INSERT INTO R VALUES ($(V))\nGO 2\nINSERT INTO R VALUES (3)\n");
    write("ic.sql", "SELECT COUNT(*) AS N FROM R\n");
    const QString main = write("ana.sql", "CREATE TABLE R (A int)\nGO\n:r \"alt dosya.sql\"\nGO\n:r ic.sql\n");
    const NavsqlResult r = run({"-S", server(), "-v", "V=1", "-i", main});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "(1 row affected)\n(1 row affected)\n(1 row affected)\nN\n3\n(1 row affected)\n");

    const QString missing = write("eksik.sql", "SELECT 1 AS A\nGO\n:r yok.sql\nSELECT 2 AS B\n");
    const NavsqlResult noFile = run({"-S", server(), "-i", missing});
    EXPECT_EQ(noFile.exitCode, 1);
    EXPECT_EQ(noFile.out, "A\n1\n(1 row affected)\n");
    EXPECT_TRUE(noFile.err.contains("line 3: cannot read yok.sql")) << noFile.err.toStdString();

    const QString itself = write("kendi.sql", ":r kendi.sql\n");
    const NavsqlResult loop = run({"-S", server(), "-i", itself});
    EXPECT_EQ(loop.exitCode, 1);
    EXPECT_TRUE(loop.err.contains(":r files nest deeper than")) << loop.err.toStdString();
}

TEST_F(NavsqlRun, ErrorHandlingExitAndQuit)
{
    const QString nope = "Msg 208, Level 16, State 1, Line 1\nInvalid object name 'NOPE'.\n";
    struct Case {
        const char *name;
        QStringList args;
        QString script;
        QString expected;
        int exitCode;
    };
    const Case cases[] = {
        {":on error exit", {}, "SELECT 1 AS A\nGO\n:on error exit\nSELECT * FROM NOPE\nGO\nSELECT 2 AS B\n",
         "A\n1\n(1 row affected)\n" + nope, 1},
        {":on error ignore undoes -b", {"-b"}, ":On Error IGNORE\nSELECT * FROM NOPE\nGO\nSELECT 2 AS B\n",
         nope + "B\n2\n(1 row affected)\n", 0},
        {"EXIT leaves the batch unrun", {}, "SELECT 1 AS A\nGO\nSELECT 2 AS B\nEXIT\nSELECT 3 AS C\n",
         "A\n1\n(1 row affected)\n", 0},
        {"EXIT() runs the batch", {}, "SELECT 2 AS B\n:exit()\nSELECT 3 AS C\n", "B\n2\n(1 row affected)\n", 0},
        {"EXIT(query) returns its value", {}, "SET NOCOUNT ON\nSELECT 2 AS B\nEXIT(SELECT 7 AS N)\n",
         "B\n2\nN\n7\n", 7},
        {"EXIT(query) without a row", {}, "SET NOCOUNT ON\nexit(SELECT 1 AS N WHERE 1 = 0)\n", "N\n", -101 & 255},
        {"EXIT(query) not a number", {}, "SET NOCOUNT ON\nEXIT(SELECT 'x' AS N)\n", "N\nx\n", -102 & 255},
        {"EXIT(query) after an error", {}, "SELECT * FROM NOPE\nEXIT(SELECT 7 AS N)\n", nope, -100 & 255},
        {"QUIT", {}, "SELECT 1 AS A\nGO\nSELECT 2 AS B\nquit\nSELECT 3 AS C\n", "A\n1\n(1 row affected)\n", 0},
        {"commands in comments and strings are T-SQL", {},
         "SELECT 'a\n:setvar X 1\nEXIT' AS A /*\nQUIT\nGO\n*/\n", "A\na\n:setvar X 1\nEXIT\n(1 row affected)\n", 0},
        {"a command navsql does not know", {}, "SELECT 1 AS A\nGO\n:connect elsewhere\nSELECT 2 AS B\n",
         "A\n1\n(1 row affected)\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NavsqlResult r = run(QStringList{"-S", server(), "-Q", c.script} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.expected.toStdString());
    }
}

TEST_F(NavsqlRun, SeveralInputFilesRunInOrderEachEndingItsBatch)
{
    write("1.sql", "DECLARE @x int\nSET @x = 1\nSELECT @x AS A");
    write("2.sql", "SELECT @x AS B\n");
    write("3.sql", "SELECT 3 AS C\n");
    const NavsqlResult r = run({"-S", server(), "-i", "1.sql,2.sql", "-i", "3.sql"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "A\n1\n(1 row affected)\n"
                                   "Msg 137, Level 15, State 2, Line 1\nMust declare the scalar variable \"@x\".\n"
                                   "C\n3\n(1 row affected)\n");
}
