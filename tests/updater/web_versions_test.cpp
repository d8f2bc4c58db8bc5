// The web version list: the lookup rule with its quirks, dates, hashes and
// the lines of the three line-break kinds.
#include "updater_fixture.h"

#include "updater/module_set.h"
#include "updater/web/web_versions.h"

#include <QLocale>

namespace navirko::updater {
namespace {

TEST(FindListValue, TakesTheFirstLineContainingTheKeyAndCutsByKeyLength)
{
    struct Case {
        const char *name;
        QStringList lines;
        QString expected;
    };
    const Case cases[] = {
        {"key at the start", {"NAVIRKO=8.48"}, "8.48"},
        {"blanks trimmed", {"NAVIRKO=  8.48  "}, "8.48"},
        {"key preceded by other characters", {"# NAVIRKO=8.48"}, "O=8.48"},
        {"first match wins", {"NAVIRKO=8.47", "NAVIRKO=8.48"}, "8.47"},
        {"case-sensitive", {"navirko=8.48"}, ""},
        {"no line", {"KELVAMO=1.0"}, ""},
        {"at most 255 characters", {"NAVIRKO=" + QString(300, 'x')}, QString(255, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindListValue(c.lines, "NAVIRKO="), c.expected);
    }
}

TEST(TextLines, SplitsAtCrLfLfAndCr)
{
    EXPECT_EQ(TextLines("a=1\r\nb=2\nc=3\rd=4\r\n"), (QStringList{"a=1", "b=2", "c=3", "d=4"}));
    EXPECT_EQ(TextLines("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
}

TEST(WebTarih, ReadsDayMonthYearWhateverTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(WebTarih("14.11.2014"), QDateTime(QDate(2014, 11, 14), QTime(0, 0)));
    EXPECT_EQ(WebTarih("1.2.2015"), QDateTime(QDate(2015, 2, 1), QTime(0, 0)));
    EXPECT_EQ(WebTarih("11/14/2014"), ZeroDate());
    EXPECT_EQ(WebTarih("31.02.2014"), ZeroDate());
    QLocale::setDefault(previous);
    EXPECT_EQ(ZeroDate(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(WebVersiyonlariOku, FillsVersionsDatesAndHashesPerModule)
{
    InitModuleSet("OEM");
    WebVersiyonlariOku({"KELVAMO=8.48", "KELVAMO_TARIH=14.11.2014", "KELVAMO_SHA256=ABCDEF", "NAVIRKO=8.50",
                        "porve=9.0", "FIRMNAV_TARIH=yarın"});
    const ModuleSetData &set = ModuleSet();
    const int kelvamo = set.indexOf("KELVAMO");
    const int navirko = set.indexOf("NAVIRKO");
    EXPECT_EQ(set.WebVersions[kelvamo], "8.48");
    EXPECT_EQ(set.WebDates[size_t(kelvamo)], QDateTime(QDate(2014, 11, 14), QTime(0, 0)));
    EXPECT_EQ(set.WebSha256[kelvamo], "abcdef");
    EXPECT_EQ(set.WebVersions[navirko], "8.50");
    EXPECT_EQ(set.WebDates[size_t(navirko)], ZeroDate()) << "no date line";
    EXPECT_EQ(set.WebSha256[navirko], "");
    EXPECT_EQ(set.WebVersions[set.indexOf("PORVE")], "") << "lower-case key";
    EXPECT_EQ(set.WebDates[size_t(set.indexOf("FIRMNAV"))], ZeroDate()) << "no valid date";
}

} // namespace
} // namespace navirko::updater
