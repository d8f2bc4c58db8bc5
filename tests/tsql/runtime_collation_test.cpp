// TURKISH_CI_AS ordering and equality, Turkish upper/lower case, and LIKE.
#include "tsql/runtime/collation.h"
#include "tsql/runtime/like.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

} // namespace

TEST(RuntimeCollation, ComparesAsTurkishCaseInsensitiveAccentSensitive)
{
    struct Case {
        const char *name;
        const char *a;
        const char *b;
        int expected;  // -1, 0, 1
    } cases[] = {
        {"coll-1.1 ascii case folds", "Ankara", "ANKARA", 0},
        {"coll-1.2 dotted capital is i", "İstanbul", "istanbul", 0},
        {"coll-1.3 plain capital is dotless", "ISPARTA", "ısparta", 0},
        {"coll-1.4 I is not i", "ISTANBUL", "istanbul", -1},
        {"coll-1.5 trailing blanks ignored", "abc   ", "ABC", 0},
        {"coll-1.6 leading blanks count", " abc", "abc", -1},
        {"coll-1.7 accents are distinct", "resume", "résumé", -1},
        {"coll-1.8 cedilla is its own letter", "cam", "çam", -1},
        {"coll-1.9 ç sorts before d", "çam", "dam", -1},
        {"coll-1.10 ğ between g and h", "ğ", "h", -1},
        {"coll-1.11 g before ğ", "gz", "ğa", -1},
        {"coll-1.12 ı before i", "ılık", "ilik", -1},
        {"coll-1.13 ö after o", "öz", "pa", -1},
        {"coll-1.14 ş between s and t", "şa", "ta", -1},
        {"coll-1.15 ü between u and v", "üz", "va", -1},
        {"coll-1.16 é with e before f", "ézz", "fa", -1},
        {"coll-1.17 digits before letters", "9", "a", -1},
        {"coll-1.18 prefix first", "ab", "abc", -1},
        {"coll-1.19 empty equals blanks", "", "   ", 0},
        {"coll-1.20 upper Turkish letters fold", "ŞĞÜÖÇ", "şğüöç", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(tsql::collation::compare(a, b)), c.expected);
        EXPECT_EQ(sign(tsql::collation::compare(b, a)), -c.expected);
    }
}

TEST(RuntimeCollation, SortsInTurkishAlphabetOrder)
{
    QStringList words{QStringLiteral("Zeytin"), QStringLiteral("çilek"), QStringLiteral("Ilgaz"),
                      QStringLiteral("incir"), QStringLiteral("Cevız"), QStringLiteral("Şeftali"),
                      QStringLiteral("sarımsak"), QStringLiteral("üzüm"), QStringLiteral("Uskumru")};
    std::sort(words.begin(), words.end(),
              [](const QString &a, const QString &b) { return tsql::collation::compare(a, b) < 0; });
    EXPECT_EQ(words.join(QLatin1Char(' ')),
              QStringLiteral("Cevız çilek Ilgaz incir sarımsak Şeftali Uskumru üzüm Zeytin"));
}

TEST(RuntimeCollation, TurkishUpperAndLower)
{
    EXPECT_EQ(tsql::collation::toUpper(QStringLiteral("istanbul ılıca")), QStringLiteral("İSTANBUL ILICA"));
    EXPECT_EQ(tsql::collation::toLower(QStringLiteral("İSTANBUL ILICA ÇĞ")), QStringLiteral("istanbul ılıca çğ"));
}

TEST(RuntimeLike, MatchesTsqlPatterns)
{
    struct Case {
        const char *name;
        const char *value;
        const char *pattern;
        bool expected;
        char escape = 0;
    } cases[] = {
        {"like-1.1 percent", "Ankara", "An%", true},
        {"like-1.2 percent inside", "Ankara", "%ka%", true},
        {"like-1.3 underscore", "abc", "a_c", true},
        {"like-1.4 underscore needs a char", "ac", "a_c", false},
        {"like-1.5 case folds", "ANKARA", "ankara", true},
        {"like-1.6 Turkish dotted", "İzmir", "izm%", true},
        {"like-1.7 I is dotless", "IZMIR", "izmir", false},
        {"like-1.8 set", "b1", "[abc]1", true},
        {"like-1.9 set miss", "d1", "[abc]1", false},
        {"like-1.10 range", "k", "[a-m]", true},
        {"like-1.11 range holds Turkish letters", "ç", "[a-d]", true},
        {"like-1.12 negated set", "x", "[^abc]", true},
        {"like-1.13 negated set miss", "a", "[^abc]", false},
        {"like-1.14 bracket as literal percent", "50%", "50[%]", true},
        {"like-1.15 escape", "5_0", "5!_0", true, '!'},
        {"like-1.16 escape miss", "510", "5!_0", false, '!'},
        {"like-1.17 value's trailing blanks ignored", "abc   ", "abc", true},
        {"like-1.18 pattern's trailing blank counts", "abc", "abc ", false},
        {"like-1.19 char padded value", "ab   ", "%b", true},
        {"like-1.20 backtracking", "aXbXc", "a%b%c", true},
        {"like-1.21 empty pattern", "", "", true},
        {"like-1.22 accent distinct", "résumé", "resume", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QChar> escape;
        if (c.escape)
            escape = QLatin1Char(c.escape);
        EXPECT_EQ(tsql::likeMatch(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern), escape), c.expected);
    }
}

TEST(RuntimeLike, PatternIndex)
{
    EXPECT_EQ(tsql::patternIndex(QStringLiteral("%ara%"), QStringLiteral("ANKARA")), 4);
    EXPECT_EQ(tsql::patternIndex(QStringLiteral("%[0-9]%"), QStringLiteral("ab7c")), 3);
    EXPECT_EQ(tsql::patternIndex(QStringLiteral("ank%"), QStringLiteral("Ankara")), 1);
    EXPECT_EQ(tsql::patternIndex(QStringLiteral("%z%"), QStringLiteral("Ankara")), 0);
    EXPECT_EQ(tsql::patternIndex(QStringLiteral("%ra"), QStringLiteral("Ankara")), 5);
}
