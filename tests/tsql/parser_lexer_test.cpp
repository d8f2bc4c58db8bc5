// The lexer's quoting, comment, parameter and number rules.
#include "tsql/parser/lexer.h"

#include "support/quoting_cases.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using tsql::parser::TokenType;

struct LexCase {
    const char *name;
    const char *text;
    const char *expected; // tokens as "type:value" separated by blanks
};

const char *typeName(TokenType type)
{
    switch (type) {
    case TokenType::Identifier: return "id";
    case TokenType::QuotedIdentifier: return "qid";
    case TokenType::Variable: return "var";
    case TokenType::GlobalVariable: return "global";
    case TokenType::Parameter: return "param";
    case TokenType::Integer: return "int";
    case TokenType::Decimal: return "dec";
    case TokenType::Float: return "float";
    case TokenType::String: return "str";
    case TokenType::NString: return "nstr";
    case TokenType::Binary: return "bin";
    case TokenType::Symbol: return "sym";
    case TokenType::End: return "end";
    }
    return "?";
}

const LexCase kCases[] = {
    {"parameter", ":FirmaDB=:id", "param:FirmaDB sym:= param:id"},
    {"variables", "@v @@SPID #tmp ##g", "var:@v global:@@SPID id:#tmp id:##g"},
    {"numbers", "1 1e5 1.5E-3 .5 12. 0x0A1b 0x", "int:1 float:1e5 float:1.5E-3 dec:.5 dec:12. bin:0A1b bin:"},
    {"number-then-name", "1a", "int:1 id:a"},
    {"two-char-operators", "<> != <= >= !< !> += a.b", "sym:<> sym:!= sym:<= sym:>= sym:!< sym:!> sym:+= id:a sym:. id:b"},
    {"turkish-identifier", "ŞEHİR_ADI", "id:ŞEHİR_ADI"},
    {"db-dot-dot", "master..sysdatabases", "id:master sym:. sym:. id:sysdatabases"},
};

class Lexer : public testing::TestWithParam<LexCase> {};

TEST_P(Lexer, Tokens)
{
    const LexCase &c = GetParam();
    QStringList tokens;
    for (const auto &token : tsql::parser::tokenize(QString::fromUtf8(c.text))) {
        if (token.type != TokenType::End)
            tokens << QLatin1String(typeName(token.type)) + QLatin1Char(':') + token.value
                       + (token.type == TokenType::Symbol ? token.text : QString());
    }
    EXPECT_EQ(tokens.join(QLatin1Char(' ')).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Lexer, testing::ValuesIn(kCases), [](const testing::TestParamInfo<LexCase> &info) {
    return QString::fromLatin1(info.param.name).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
});

// Strings, quoted names, comments and parameters as the data layer's scanners find them.
TEST(Lexer, SharedQuotingCases)
{
    for (const auto &c : navirko::test::QuotingCases()) {
        SCOPED_TRACE(c.name);
        QStringList parameters, pieces, values, comments;
        int previousEnd = 0;
        for (const auto &token : tsql::parser::tokenize(c.text)) {
            const int begin = token.type == TokenType::End ? int(c.text.size()) : token.begin;
            const QString skipped = c.text.mid(previousEnd, begin - previousEnd).trimmed();
            if (!skipped.isEmpty())
                comments << skipped;
            previousEnd = token.end;
            if (token.type == TokenType::Parameter)
                parameters << token.value;
            if (token.type == TokenType::String || token.type == TokenType::NString
                || token.type == TokenType::QuotedIdentifier) {
                const bool name = token.type == TokenType::QuotedIdentifier;
                pieces << navirko::test::WrittenPiece(name, token.type == TokenType::NString ? token.text.mid(1)
                                                                                            : token.text);
                values << token.value;
            }
        }
        EXPECT_EQ(parameters, c.parameters);
        EXPECT_EQ(pieces, navirko::test::WrittenPieces(c));
        EXPECT_EQ(values, navirko::test::PieceValues(c));
        EXPECT_EQ(comments, c.comments);
    }
}

TEST(Lexer, LinesCountLfAndCrLfInsideCommentsAndStrings)
{
    const auto tokens = tsql::parser::tokenize(QStringLiteral("a\r\n/* x\n y */ 'p\nq'\r\nb"));
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].line, 1);
    EXPECT_EQ(tokens[1].line, 3); // the string starts on line 3
    EXPECT_EQ(tokens[2].line, 5);
    EXPECT_EQ(tokens[3].type, TokenType::End);
}

TEST(Lexer, KeywordsAreCaseInsensitiveAndKnowReservedWords)
{
    const auto tokens = tsql::parser::tokenize(QStringLiteral("sElEcT name"));
    EXPECT_TRUE(tokens[0].isWord("SELECT"));
    EXPECT_TRUE(tokens[0].reserved);
    EXPECT_FALSE(tokens[1].reserved);
}

} // namespace
