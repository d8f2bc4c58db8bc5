// Split, VersiyonKarsilastir and VersiyonGecerli against tables of cases.
#include "updater/version_compare.h"

#include <gtest/gtest.h>

namespace navirko::updater {
namespace {

TEST(SplitTest, Cases)
{
    struct Case {
        const char *name, *text, *delimiter;
        QStringList expected;
    };
    const Case cases[] = {
        {"trailing delimiter gives no empty last element", "a|b|", "|", {"a", "b"}},
        {"empty text gives one empty element", "", "|", {""}},
        {"no delimiter", "8", ".", {"8"}},
        {"inner empty element kept", "a||b", "|", {"a", "", "b"}},
        {"leading delimiter", "|a", "|", {"", "a"}},
        {"lone delimiter", "|", "|", {""}},
        {"two delimiters", "||", "|", {"", ""}},
        {"longer delimiter", "1<>2<>", "<>", {"1", "2"}},
        {"version", "8.48.0.0.0", ".", {"8", "48", "0", "0", "0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Split(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter)), c.expected);
    }
}

TEST(VersiyonKarsilastirTest, Cases)
{
    struct Case {
        const char *name, *source, *target;
        bool newer;
    };
    const Case cases[] = {
        {"numbers, not text", "8.5", "8.48", true},
        {"numbers, not text reversed", "8.48", "8.5", false},
        {"ten after nine", "8.9", "8.10", true},
        {"empty source", "", "0.0.1", true},
        {"missing components are zero", "1", "1.0.0", false},
        {"fourth component ignored", "1.2.3.4", "1.2.3.9", false},
        {"comma reads as zero", "8.47", "8,48", false},
        {"comma source reads as zero", "8,48", "0.0.1", true},
        {"equal", "8.48", "8.48.0", false},
        {"first component decides", "9.0", "8.99.99", false},
        {"third component", "8.48.1", "8.48.2", true},
        {"blank in component", "0.0", "0. 5", false},
        {"trailing blank in component", "0.0", "0.5 ", false},
        {"sign in component", "0.0", "0.+5", false},
        {"negative component", "0.-5", "0.0", false},
        {"hex looking component", "0.0", "0.x10", false},
        {"largest 32-bit component", "1", "2147483647", true},
        {"overflowing component is zero", "1", "2147483648", false},
        {"leading zeros", "8.048", "8.49", true},
        {"empty target", "0.0.1", "", false},
        {"non-ascii digits are zero", "0", "\xd9\xa5", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VersiyonKarsilastir(QString::fromUtf8(c.source), QString::fromUtf8(c.target)), c.newer);
    }
}

TEST(VersiyonGecerliTest, Cases)
{
    struct Case {
        const char *version;
        bool valid;
    };
    const Case cases[] = {
        {"8.48", true},        {"8.48.1", true},    {"1", true},          {"0.0.1", true},
        {"2147483647", true},  {"008.048", true},   {"", false},          {"0", false},
        {"0.0.0", false},      {"8.48.0.9", false}, {"8,48", false},      {"8.48.", false},
        {".8", false},         {"8..48", false},    {"abc", false},       {" 8.48", false},
        {"8.+5", false},       {"2147483648", false}, {"1.2.12345678", false}, {"\xd9\xa5", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VersiyonGecerli(QString::fromUtf8(c.version)), c.valid) << c.version;
}

} // namespace
} // namespace navirko::updater
