// Script files in the code pages navsql reads (-f, byte-order marks), the
// output code page, and scripts refused because they are not valid text.
#include "navsql_support.h"

#include <QStringEncoder>

using navsqltest::NavsqlResult;
using navsqltest::NavsqlRun;

namespace {

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

QByteArray script(const QByteArray &value)
{
    return "SET NOCOUNT ON\nCREATE TABLE #T (S nvarchar(40))\nINSERT INTO #T VALUES (N'" + value
           + "')\nSELECT S, LEN(S) AS L FROM #T\n";
}

} // namespace

TEST_F(NavsqlRun, ScriptsInEachCodePageStoreTheirLetters)
{
    const QString turkish = "ĞÜŞİÖÇ ğüşıöç";
    const QString western = "Ñandú Žižek €";
    const QString turkishOut = "S\tL\n" + turkish + "\t13\n";
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList args;
        QString expected;
    };
    const Case cases[] = {
        {"UTF-8 by default", script(turkish.toUtf8()), {}, turkishOut},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + script(turkish.toUtf8()), {"-f", "i:1254"}, turkishOut},
        {"-f 1254,65001", script("\xD0\xDC\xDE\xDD\xD6\xC7 \xF0\xFC\xFE\xFD\xF6\xE7"), {"-f", "1254,65001"}, turkishOut},
        {"-f i:1254", script("\xD0\xDC\xDE\xDD\xD6\xC7 \xF0\xFC\xFE\xFD\xF6\xE7"), {"-f", "i:1254"}, turkishOut},
        {"-f i:1252", script("\xD1" "and\xFA \x8Ei\x9E" "ek \x80"), {"-f", "i:1252"}, "S\tL\n" + western + "\t13\n"},
        {"UTF-16 LE with its mark", utf16(QString::fromUtf8(script(turkish.toUtf8())), false), {}, turkishOut},
        {"UTF-16 BE with its mark", utf16(QString::fromUtf8(script(turkish.toUtf8())), true), {}, turkishOut},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NavsqlResult r = run(QStringList{"-S", server(), "-i", write("s.sql", c.bytes)} + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.expected.toStdString());
    }
}

TEST_F(NavsqlRun, OutputInTheOutputCodePage)
{
    const QString query = "SELECT N'Şiş € Ž' AS S";
    struct Case {
        const char *name;
        QString codePages;
        QByteArray expected;
    };
    const Case cases[] = {
        {"1254 both ways", "1254", "S\n\xDEi\xFE \x80 ?\n(1 row affected)\n"},
        {"o:1252", "o:1252", "S\n?i? \x80 \x8E\n(1 row affected)\n"},
        {"o:65001,i:1254", "o:65001,i:1254", "S\nŞiş € Ž\n(1 row affected)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NavsqlResult r = run({"-S", server(), "-f", c.codePages, "-Q", query});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.rawOut.toHex(' ').toStdString(), c.expected.toHex(' ').toStdString());
    }
}

TEST_F(NavsqlRun, ScriptThatIsNotValidTextIsRefusedBeforeAnythingRuns)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList args;
        QString error;
    };
    const Case cases[] = {
        {"1254 bytes read as UTF-8", "SELECT 1 AS A\nGO\nSELECT 'Ge\xE7" "en'\n", {}, "line 3 is not valid UTF-8"},
        {"an unassigned 1254 byte", "SELECT 1 AS A\nSELECT '\x81'\n", {"-f", "1254"}, "line 2 is not valid code page 1254"},
        {"an unassigned 1252 byte", "SELECT 1 AS A\n\nSELECT '\x9D'\n", {"-f", "1252"}, "line 3 is not valid code page 1252"},
        {"a lone UTF-16 surrogate", utf16("SELECT 1 AS A\nSELECT '", false) + QByteArray("\x00\xD8", 2) + utf16("'", false).mid(2), {},
         "line 2 is not valid UTF-16"},
        {"an odd UTF-16 byte", utf16("SELECT 1 AS A\n", false) + "S", {}, "line 2 is not valid UTF-16"},
    };
    write("ok.sql", "SELECT 9 AS Z\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NavsqlResult r = run(QStringList{"-S", server(), "-i", "ok.sql," + write("bad.sql", c.bytes)} + c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains("bad.sql: " + c.error)) << r.err.toStdString();
    }
}
