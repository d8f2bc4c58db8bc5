// datetime text: parsing under each DATEFORMAT and language, CONVERT styles,
// and the 1/300 s grid.
#include "tsql/runtime/datetime.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

using tsql::DateFormat;
using tsql::DateParse;
using tsql::DateTimeValue;

namespace {

// Parsed value as storage text, or "invalid" / "out of range".
QString parse(const QString &text, const tsql::SessionSettings &settings, int style = -1)
{
    DateTimeValue value;
    switch (tsql::parseDateTime(text, settings, style, value)) {
    case DateParse::Ok: return tsql::toStorageText(value);
    case DateParse::Invalid: return QStringLiteral("invalid");
    case DateParse::OutOfRange: return QStringLiteral("out of range");
    }
    return {};
}

tsql::SessionSettings withFormat(DateFormat format)
{
    tsql::SessionSettings settings;
    settings.dateFormat = format;
    return settings;
}

tsql::SessionSettings turkish()
{
    tsql::SessionSettings settings;
    EXPECT_TRUE(tsql::applyLanguage(settings, QStringLiteral("Turkish")));
    return settings;
}

} // namespace

TEST(RuntimeDateTime, ParsesByDateFormat)
{
    const auto mdy = withFormat(DateFormat::mdy);
    const auto dmy = withFormat(DateFormat::dmy);
    const auto ymd = withFormat(DateFormat::ymd);
    struct Case {
        const char *name;
        const char *text;
        const tsql::SessionSettings &settings;
        const char *expected;
    } cases[] = {
        {"date-1.1 mdy slashes", "01/05/2024", mdy, "2024-01-05 00:00:00.000"},
        {"date-1.2 dmy slashes", "01/05/2024", dmy, "2024-05-01 00:00:00.000"},
        {"date-1.3 dmy dots with time", "05.01.2024 13:45", dmy, "2024-01-05 13:45:00.000"},
        {"date-1.4 two-digit year below 50", "1/5/24", mdy, "2024-01-05 00:00:00.000"},
        {"date-1.5 two-digit year from 50", "1/5/50", mdy, "1950-01-05 00:00:00.000"},
        {"date-1.6 ymd", "2024/01/05", ymd, "2024-01-05 00:00:00.000"},
        {"date-1.7 year first under mdy is ymd", "2024-01-05", mdy, "2024-01-05 00:00:00.000"},
        {"date-1.8 year first under dmy is ydm", "2024-01-05", dmy, "2024-05-01 00:00:00.000"},
        {"date-1.9 yyyymmdd ignores dmy", "20240105", dmy, "2024-01-05 00:00:00.000"},
        {"date-1.10 iso T ignores dmy", "2024-01-05T10:20:30.5", dmy, "2024-01-05 10:20:30.500"},
        {"date-1.11 month name", "Jan 5 2024 1:30PM", mdy, "2024-01-05 13:30:00.000"},
        {"date-1.12 day month name year", "5 January 2024", dmy, "2024-01-05 00:00:00.000"},
        {"date-1.13 twelve AM is midnight", "20240105 12:15AM", mdy, "2024-01-05 00:15:00.000"},
        {"date-1.14 time only is 1900-01-01", "10:20", mdy, "1900-01-01 10:20:00.000"},
        {"date-1.15 empty is 1900-01-01", "", mdy, "1900-01-01 00:00:00.000"},
        {"date-1.16 colon milliseconds", "20240105 10:20:30:5", mdy, "2024-01-05 10:20:30.007"},
        {"date-1.17 month 13", "13/01/2024", mdy, "out of range"},
        {"date-1.18 day 31 of April", "04/31/2024", mdy, "out of range"},
        {"date-1.19 before 1753", "17520101", mdy, "out of range"},
        {"date-1.20 hour 25", "20240105 25:00", mdy, "out of range"},
        {"date-1.21 words", "yesterday", mdy, "invalid"},
        {"date-1.22 storage text under dmy", "2024-01-05 10:20:30.000", dmy, "2024-01-05 10:20:30.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(QString::fromUtf8(c.text), c.settings), QString::fromUtf8(c.expected));
    }
}

TEST(RuntimeDateTime, TurkishLanguageReadsDayFirstAndTurkishMonths)
{
    const auto tr = turkish();
    EXPECT_EQ(tr.dateFormat, DateFormat::dmy);
    EXPECT_EQ(tr.dateFirst, 1);
    EXPECT_EQ(parse(QStringLiteral("05/01/2024"), tr), QStringLiteral("2024-01-05 00:00:00.000"));
    EXPECT_EQ(parse(QStringLiteral("5 Şubat 2024"), tr), QStringLiteral("2024-02-05 00:00:00.000"));
    EXPECT_EQ(tsql::monthName(8, tr), QStringLiteral("Ağustos"));
    EXPECT_EQ(tsql::weekdayName(3, tr), QStringLiteral("Çarşamba"));
    tsql::SessionSettings unknown;
    EXPECT_FALSE(tsql::applyLanguage(unknown, QStringLiteral("Klingon")));
    EXPECT_TRUE(tsql::applyDateFormat(unknown, QStringLiteral("YMD")));
    EXPECT_EQ(unknown.dateFormat, DateFormat::ymd);
    EXPECT_FALSE(tsql::applyDateFormat(unknown, QStringLiteral("xyz")));
}

TEST(RuntimeDateTime, StyleDecidesOrderOverDateFormat)
{
    const auto mdy = withFormat(DateFormat::mdy);
    EXPECT_EQ(parse(QStringLiteral("05.01.2024"), mdy, 104), QStringLiteral("2024-01-05 00:00:00.000"));
    EXPECT_EQ(parse(QStringLiteral("05/01/2024"), mdy, 103), QStringLiteral("2024-01-05 00:00:00.000"));
    EXPECT_EQ(parse(QStringLiteral("2024/01/05"), withFormat(DateFormat::dmy), 111),
              QStringLiteral("2024-01-05 00:00:00.000"));
}

TEST(RuntimeDateTime, FormatsConvertStyles)
{
    const tsql::SessionSettings english;
    const DateTimeValue v{QDate(2024, 1, 5), ((13 * 60 + 7) * 60 + 9) * 1000 + 123};
    struct Case {
        int style;
        const char *expected;
    } cases[] = {
        {0, "Jan  5 2024  1:07PM"}, {100, "Jan  5 2024  1:07PM"}, {1, "01/05/24"}, {101, "01/05/2024"},
        {102, "2024.01.05"}, {103, "05/01/2024"}, {3, "05/01/24"}, {104, "05.01.2024"}, {4, "05.01.24"},
        {105, "05-01-2024"}, {106, "05 Jan 2024"}, {107, "Jan 05, 2024"}, {108, "13:07:09"},
        {109, "Jan  5 2024  1:07:09:123PM"}, {110, "01-05-2024"}, {111, "2024/01/05"}, {112, "20240105"},
        {12, "240105"}, {113, "05 Jan 2024 13:07:09:123"}, {114, "13:07:09:123"}, {120, "2024-01-05 13:07:09"},
        {121, "2024-01-05 13:07:09.123"}, {126, "2024-01-05T13:07:09.123"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(tsql::formatDateTime(v, c.style, english), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(tsql::formatDateTime(DateTimeValue{QDate(2024, 1, 5), 0}, 126, english),
              QStringLiteral("2024-01-05T00:00:00"));
    EXPECT_EQ(tsql::formatDateTime(v, 106, turkish()), QStringLiteral("05 Oca 2024"));
    EXPECT_TRUE(tsql::formatDateTime(v, 99, english).isNull());
}

TEST(RuntimeDateTime, RoundsToThreeHundredthsOfASecond)
{
    struct Case {
        int ms;
        const char *expected;
    } cases[] = {
        {990, "00:00:00.990"}, {991, "00:00:00.990"}, {992, "00:00:00.993"}, {994, "00:00:00.993"},
        {995, "00:00:00.997"}, {998, "00:00:00.997"}, {999, "00:00:01.000"}, {5, "00:00:00.007"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ms);
        const DateTimeValue v = tsql::makeDateTime(QDate(2024, 1, 5), c.ms);
        EXPECT_EQ(tsql::toStorageText(v).mid(11), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(tsql::toStorageText(tsql::makeDateTime(QDate(2024, 12, 31), 86399999)),
              QStringLiteral("2025-01-01 00:00:00.000"));
    EXPECT_EQ(tsql::toStorageText(tsql::toSmallDateTime({QDate(2024, 1, 5), 29997})),
              QStringLiteral("2024-01-05 00:00:00.000"));
    EXPECT_EQ(tsql::toStorageText(tsql::toSmallDateTime({QDate(2024, 1, 5), 30000})),
              QStringLiteral("2024-01-05 00:01:00.000"));
}
