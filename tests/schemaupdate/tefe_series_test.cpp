// The shipped TEFE series and its insertion on a company made by the real
// creation code.
#include "schemaupdate/step_support.h"
#include "schemaupdate/tefe_series.h"
#include "script_company.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace navirko::test {

namespace {

class TefeSeriesTest : public ScriptCompany {};

} // namespace

TEST_F(TefeSeriesTest, FillsTheMissingMonthsOnly)
{
    exec(QStringLiteral("IF OBJECT_ID('FYTENDA') IS NOT NULL DROP TABLE FYTENDA"));
    ASSERT_TRUE(CreateTableWhenMissing(engine, QStringLiteral("FYTENDA"), QStringLiteral("steps/FYTENDA")));
    // A month already held keeps its value; another index kind does not hide a month.
    exec(QStringLiteral("INSERT INTO FYTENDA (TIP, YIL, AY, ENDEX) VALUES (1, 1970, 2, 1.5)"));
    exec(QStringLiteral("INSERT INTO FYTENDA (TIP, YIL, AY, ENDEX) VALUES (2, 1970, 1, 2.5)"));

    std::vector<QVariantList> expected{{2, 1970, 1, 2.5}};
    for (const TefeValue &value : TefeSeries())
        expected.push_back({1, value.year, value.month, value.year == 1970 && value.month == 2 ? 1.5 : value.index});
    std::sort(expected.begin(), expected.end(), [](const QVariantList &a, const QVariantList &b) {
        return std::make_tuple(a[0].toInt(), a[1].toInt(), a[2].toInt())
               < std::make_tuple(b[0].toInt(), b[1].toInt(), b[2].toInt());
    });
    const QString all = QStringLiteral("SELECT TIP, YIL, AY, ENDEX FROM FYTENDA ORDER BY TIP, YIL, AY");
    for (int pass = 0; pass < 2; ++pass) {
        InsertTefeSeries(engine);
        EXPECT_EQ(company(all), expected) << "pass " << pass;
    }
}

TEST(TefeSeriesFileTest, ShipsTheKnownMonthsAndRejectsMalformedLines)
{
    QStringList shipped;
    for (const TefeValue &value : TefeSeries())
        shipped << QStringLiteral("%1-%2 %3").arg(value.year).arg(value.month).arg(value.index);
    for (const QString known : {"1970-1 0.01877", "1970-2 0.01899", "1970-3 0.01883", "2003-11 7336.2", "2003-12 7382.1"})
        EXPECT_TRUE(shipped.contains(known)) << known.toStdString();

    for (const char *text : {"1970 1", "1970 1 x", "1969 12 1", "2004 1 1", "1970 13 1", "1970 0 1", "1970 1 -1",
                             "1970 1 1\n1970 1 2", "1970  1 1", "1970 1 1 1"}) {
        EXPECT_THROW(ParseTefeSeries(QString::fromLatin1(text), QStringLiteral("t.txt")), std::runtime_error)
            << text;
    }
}

} // namespace navirko::test
