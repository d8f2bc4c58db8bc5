// Syntax errors carry SQL Server's number, text and line.
#include "tsql/parser/parser.h"

#include <gtest/gtest.h>

namespace {

struct ErrorCase {
    const char *name;
    const char *sql;
    int number;
    const char *text;
    int line;
};

const ErrorCase kErrors[] = {
    {"from-at-end", "SELECT * FROM", 156, "Incorrect syntax near the keyword 'FROM'.", 1},
    {"select-list-missing", "SELECT FROM T", 156, "Incorrect syntax near the keyword 'FROM'.", 1},
    {"misspelt-keyword", "SELECT *\nFORM T", 102, "Incorrect syntax near 'FORM'.", 2},
    {"dangling-operator", "SELECT 1 +", 102, "Incorrect syntax near '+'.", 1},
    {"comparison-in-select-list", "SELECT 1 = 1", 102, "Incorrect syntax near '='.", 1},
    {"if-without-statement", "IF 1=1", 102, "Incorrect syntax near '1'.", 1},
    {"begin-without-end", "BEGIN\n SELECT 1\n", 102, "Incorrect syntax near '1'.", 2},
    {"empty-block", "IF 1=1\nBEGIN\nEND", 156, "Incorrect syntax near the keyword 'END'.", 3},
    {"trailing-comma-values", "INSERT INTO T VALUES (1,)", 102, "Incorrect syntax near ')'.", 1},
    {"add-nothing", "ALTER TABLE T ADD", 156, "Incorrect syntax near the keyword 'ADD'.", 1},
    {"unclosed-string", "SELECT 1\nSELECT 'abc", 105, "Unclosed quotation mark after the character string 'abc'.", 2},
    {"unclosed-nstring", "SELECT N'it''s", 105, "Unclosed quotation mark after the character string 'it''s'.", 1},
    {"unclosed-bracket", "SELECT [abc", 105, "Unclosed quotation mark after the character string 'abc'.", 1},
    {"unclosed-comment", "SELECT 1 /* a /* b */", 113, "Missing end comment mark '*/'.", 1},
    {"reserved-as-name", "CREATE TABLE T (SELECT int)", 156, "Incorrect syntax near the keyword 'SELECT'.", 1},
    {"string-token", "SELECT 1 'a' 'b'", 102, "Incorrect syntax near 'b'.", 1},
    {"keyword-as-written", "select * from where", 156, "Incorrect syntax near the keyword 'where'.", 1},
    {"unknown-db-option", "ALTER DATABASE X SET NO_SUCH_OPTION ON", 102, "Incorrect syntax near 'NO_SUCH_OPTION'.", 1},
    {"procedure-not-first", "SELECT 1\nCREATE PROCEDURE P AS SELECT 1", 111, "'CREATE/ALTER PROCEDURE' must be the first statement in a query batch.", 2},
    {"view-not-first", "USE X\nCREATE VIEW V AS SELECT 1", 111, "'CREATE VIEW' must be the first statement in a query batch.", 2},
    {"view-then-more", "CREATE VIEW V AS SELECT 1\nSELECT 2", 156, "Incorrect syntax near the keyword 'SELECT'.", 2},
    {"drop-index-without-table", "DROP INDEX IX_A", 159, "Must specify the table name and index name for the DROP INDEX statement.", 1},
    {"bare-name-not-first", "SELECT 1;\nsp_who", 102, "Incorrect syntax near 'sp_who'.", 2},
    {"odbc-escape", "{call p}", 102, "Incorrect syntax near '{'.", 1},
    {"empty-alias", "SELECT 1 AS []", 1038, "An object or column name is missing or empty. For SELECT INTO statements, verify each column has a name. For other statements, look for empty alias names. Aliases defined as \"\" or [] are not allowed. Change the alias to a valid name.", 1},
    {"quoted-identifier-off", "SET QUOTED_IDENTIFIER OFF\nCREATE TABLE \"T\" (A int)", 102, "Incorrect syntax near 'T'.", 2},
};

class ParserErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ParserErrors, NumberTextAndLineAsSqlServerGivesThem)
{
    const ErrorCase &c = GetParam();
    try {
        tsql::parseBatch(QString::fromUtf8(c.sql));
        FAIL() << "parsed without error";
    } catch (const tsql::Error &e) {
        EXPECT_EQ(e.message().number, c.number);
        EXPECT_EQ(e.message().severity, 15);
        EXPECT_EQ(e.message().text.toStdString(), c.text);
        EXPECT_EQ(e.message().line, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParserErrors, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<ErrorCase> &info) {
                             return QString::fromLatin1(info.param.name).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

TEST(ParserErrors, DeepNestingIsASyntaxErrorNotACrash)
{
    const QString deep = QStringLiteral("SELECT ") + QString(5000, QLatin1Char('(')) + QLatin1Char('1');
    EXPECT_THROW(tsql::parseBatch(deep), tsql::Error);
    QString blocks;
    for (int i = 0; i < 5000; ++i)
        blocks += QLatin1String("IF 1=1 BEGIN ");
    EXPECT_THROW(tsql::parseBatch(blocks), tsql::Error);
    EXPECT_THROW(tsql::parseBatch(QStringLiteral("SELECT ") + QStringLiteral("- ").repeated(5000) + QLatin1Char('1')), tsql::Error);
}

TEST(ParserErrors, BareProcedureCallNestsAsDeepAsExec)
{
    for (const int depth : {198, 199, 200}) {
        SCOPED_TRACE(depth);
        const QString argument = QString(depth, QLatin1Char('+')) + QLatin1Char('1');
        bool bare = true, exec = true;
        try {
            tsql::parseBatch(QStringLiteral("P ") + argument);
        } catch (const tsql::Error &) {
            bare = false;
        }
        try {
            tsql::parseBatch(QStringLiteral("EXEC P ") + argument);
        } catch (const tsql::Error &) {
            exec = false;
        }
        EXPECT_EQ(bare, exec);
    }
}

} // namespace
