// The ":name" scanner and the GO splitter read quoting and comments alike:
// one table of texts with the markers and the batches each must find, and
// the quoting cases shared with the engine's lexer.
#include "dataaccess/go_splitter.h"
#include "dataaccess/parameter_scanner.h"
#include "dataaccess/sql_text_classifier.h"
#include "support/quoting_cases.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase {
    const char *name;
    QString text;
    QStringList markers;                        // every marker, in order
    std::vector<std::pair<QString, int>> batches; // trimmed text and repeat count
};

std::vector<ScanCase> cases()
{
    return {
        {"plain", u"select :a, :b\nGO\nselect :a"_qs, {"a", "b", "a"},
         {{"select :a, :b", 1}, {"select :a", 1}}},
        {"double colon", u"select geometry::Point(1, 2, 0)"_qs, {},
         {{"select geometry::Point(1, 2, 0)", 1}}},
        {"GO inside block comment", u"select 1\n/*\nGO\n*/\nselect 2"_qs, {},
         {{"select 1\n/*\nGO\n*/\nselect 2", 1}}},
        {"GO inside string", u"select 'x\nGO\n'"_qs, {}, {{"select 'x\nGO\n'", 1}}},
        {"GO inside bracket name", u"select 1 as [x\nGO\n]"_qs, {}, {{"select 1 as [x\nGO\n]", 1}}},
        {"GO after line comment", u"select 1 -- note\n  go  \nselect 2"_qs, {},
         {{"select 1 -- note", 1}, {"select 2", 1}}},
        {"GO with count and comment", u"insert t values(:v)\nGo 3 -- thrice\n"_qs, {"v"},
         {{"insert t values(:v)", 3}}},
        {"GOTO is no separator", u"GOTO done\ndone:\nselect 1"_qs, {}, {{"GOTO done\ndone:\nselect 1", 1}}},
        {"CRLF lines and empty batches", u"GO\r\nselect 1\r\ngo\r\n\r\nGO\r\nselect 2\r\n"_qs, {},
         {{"select 1", 1}, {"select 2", 1}}},
        {"unclosed string runs to the end", u"select ':a\nGO\nselect :b"_qs, {},
         {{"select ':a\nGO\nselect :b", 1}}},
    };
}

} // namespace

TEST(SqlTextScanners, MarkersAndBatches)
{
    for (const auto &c : cases()) {
        SCOPED_TRACE(c.name);
        const auto markers = dataaccess::scanParameters(c.text);
        QStringList names;
        for (const auto &m : markers)
            names << m.name;
        EXPECT_EQ(names, c.markers);

        const auto batches = dataaccess::splitGoBatches(c.text);
        ASSERT_EQ(batches.size(), c.batches.size());
        for (size_t i = 0; i < batches.size(); ++i) {
            EXPECT_EQ(batches[i].text.trimmed(), c.batches[i].first);
            EXPECT_EQ(batches[i].repeat, c.batches[i].second);
        }
    }
}

// The classifier's strings, names and comments, the markers, and one whole
// batch, as the engine's lexer reads the same texts.
TEST(SqlTextScanners, SharedQuotingCases)
{
    using dataaccess::SqlCharClass;
    for (const auto &c : navirko::test::QuotingCases()) {
        SCOPED_TRACE(c.name);
        const auto classes = dataaccess::classifySql(c.text);
        QStringList pieces, comments;
        for (qsizetype i = 0; i < c.text.size();) {
            const SqlCharClass kind = classes[size_t(i)];
            qsizetype end = i;
            while (end < c.text.size() && classes[size_t(end)] == kind)
                ++end;
            const QString run = c.text.mid(i, end - i);
            if (kind == SqlCharClass::String)
                pieces << navirko::test::WrittenPiece(false, run);
            else if (kind == SqlCharClass::QuotedIdentifier || kind == SqlCharClass::BracketIdentifier)
                pieces << navirko::test::WrittenPiece(true, run);
            else if (kind != SqlCharClass::Code)
                comments << run;
            i = end;
        }
        EXPECT_EQ(pieces, navirko::test::WrittenPieces(c));
        EXPECT_EQ(comments, c.comments);

        QStringList names;
        for (const auto &marker : dataaccess::scanParameters(c.text))
            names << marker.name;
        EXPECT_EQ(names, c.parameters);

        const auto batches = dataaccess::splitGoBatches(c.text);
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].text, c.text);
    }
}

TEST(SqlTextScanners, PositionalTextReplacesEveryMarker)
{
    const QString text = u"if exists(select * from GUNCEL where ID=:id) UPDATE GUNCEL SET STATU=:statu "
                         "WHERE ID=:id -- :id\n/* :x */ select ':id'"_qs;
    const auto markers = dataaccess::scanParameters(text);
    EXPECT_EQ(dataaccess::toPositionalText(text, markers),
              u"if exists(select * from GUNCEL where ID=?) UPDATE GUNCEL SET STATU=? "
              "WHERE ID=? -- :id\n/* :x */ select ':id'"_qs);
    EXPECT_EQ(dataaccess::distinctParameterNames(markers), (QStringList{"id", "statu"}));
    EXPECT_EQ(dataaccess::distinctParameterNames(dataaccess::scanParameters(u":A + :a"_qs)),
              QStringList{"A"});
}
