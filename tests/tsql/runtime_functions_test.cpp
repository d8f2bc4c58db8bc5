// T-SQL functions and operators through a real SQLite connection with the
// runtime registered.
#include "tsql/runtime/errors.h"
#include "tsql/runtime/function_error.h"
#include "tsql/runtime/register.h"
#include "tsql/runtime/session_settings.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>


#include <QString>

namespace {

struct Case {
    const char *name;
    const char *expression;
    const char *expected;  // value as text, "NULL", or "Msg N: text"
};

class RuntimeDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        settings.clock = [] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5, 123)); };
        tsql::registerRuntime(db, &settings);
    }
    void TearDown() override { sqlite3_close(db); }

    // Value of "SELECT expression" as text; a server error as "Msg N: text".
    QString eval(const QString &expression)
    {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = ("SELECT " + expression).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return QStringLiteral("prepare: ") + QString::fromUtf8(sqlite3_errmsg(db));
        QString result;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                ? QStringLiteral("NULL")
                : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        } else {
            const auto error = tsql::runtime::decodeError(sqlite3_errmsg(db));
            result = error ? QStringLiteral("Msg %1: %2").arg(error->message().number).arg(error->message().text)
                           : QStringLiteral("sqlite: ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(stmt);
        return result;
    }

    void checkCases(std::initializer_list<Case> cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected));
        }
    }

    sqlite3 *db = nullptr;
    tsql::SessionSettings settings;
};

} // namespace

TEST_F(RuntimeDb, Operators)
{
    checkCases({
        {"op-1.1 strings concatenate", "t_add('a', 'b')", "ab"},
        {"op-1.2 null absorbs", "t_add('a', NULL)", "NULL"},
        {"op-1.3 int plus numeric text", "t_add(1, '2')", "3"},
        {"op-1.4 text plus int", "t_add(' 2', 1)", "3"},
        {"op-1.5 int plus word fails", "t_add(1, 'x')",
         "Msg 245: Conversion failed when converting the varchar value 'x' to data type int."},
        {"op-1.6 int plus decimal text fails", "t_add(1, '1.5')",
         "Msg 245: Conversion failed when converting the varchar value '1.5' to data type int."},
        {"op-1.7 decimal plus decimal text", "t_add(1.5, '1.25')", "2.75"},
        {"op-1.8 decimal plus word", "t_add(1.5, 'x')", "Msg 8114: Error converting data type varchar to numeric."},
        {"op-1.9 integer division", "t_div(7, 2)", "3"},
        {"op-1.10 negative integer division truncates", "t_div(-7, 2)", "-3"},
        {"op-1.11 decimal division", "t_div(7.0, 2)", "3.5"},
        {"op-1.12 divide by zero", "t_div(1, 0)", "Msg 8134: Divide by zero error encountered."},
        {"op-1.13 divide by zero decimal", "t_div(1.5, 0.0)", "Msg 8134: Divide by zero error encountered."},
        {"op-1.14 modulo", "t_mod(-7, 3)", "-1"},
        {"op-1.15 modulo by zero", "t_mod(7, 0)", "Msg 8134: Divide by zero error encountered."},
        {"op-1.16 null division", "t_div(NULL, 0)", "NULL"},
        {"op-1.17 datetime plus days", "t_datetime_add('2024-02-28 12:00:00.000', 1.5)", "2024-03-01 00:00:00.000"},
        {"op-1.18 like", "t_like('İstanbul', 'ist%')", "1"},
        {"op-1.19 like with escape", "t_like('a_b', 'a!_b', '!')", "1"},
        {"op-1.20 like null", "t_like(NULL, 'a')", "NULL"},
        {"op-1.21 collation in SQL", "'ISTANBUL' = 'ıstanbul' COLLATE TURKISH_CI_AS", "1"},
        {"op-1.22 collation trailing blanks", "'abc  ' = 'ABC' COLLATE TURKISH_CI_AS", "1"},
    });
}

TEST_F(RuntimeDb, CastAndConvert)
{
    checkCases({
        {"cast-1.1 text to int", "t_cast('12', 'int')", "12"},
        {"cast-1.2 truncates silently", "t_cast('abcdef', 'varchar(3)')", "abc"},
        {"cast-1.3 char pads", "t_cast('ab', 'char(4)') || '|'", "ab  |"},
        {"cast-1.4 decimal rounds", "t_cast(2.345, 'decimal(10,2)')", "2.35"},
        {"cast-1.5 source type formats decimals", "t_cast(2.5, 'varchar(10)', 'decimal(10,2)')", "2.50"},
        {"cast-1.6 unknown type", "t_cast(1, 'foo')", "Msg 243: Type foo is not a defined system type."},
        {"cast-1.7 store truncation", "t_store('abcdef', 'varchar(3)')",
         "Msg 8152: String or binary data would be truncated."},
        {"cast-1.8 store pads char", "t_store('a', 'char(3)') || '|'", "a  |"},
        {"cast-1.9 store null", "t_store(NULL, 'int')", "NULL"},
        {"cast-1.10 store Turkish text that fits", "t_store('şişe', 'varchar(4)')", "şişe"},
        {"cast-1.11 store Turkish text too long", "t_store('şişeler', 'varchar(4)')",
         "Msg 8152: String or binary data would be truncated."},
        {"cast-1.12 store keeps code page characters", "t_store('€ə', 'varchar(2)')", "€?"},
        {"cast-1.13 store rounds datetime to the grid", "t_store('2024-01-05 10:00:00.001', 'datetime')",
         "2024-01-05 10:00:00.000"},
        {"cast-1.14 store refuses a day that does not exist", "t_store('2024-02-30 00:00:00.000', 'datetime')",
         "Msg 242: The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
        {"cast-1.15 store smalldatetime to the minute", "t_store('2024-01-05 10:00:40.000', 'smalldatetime')",
         "2024-01-05 10:01:00.000"},
        {"cast-1.16 store int range", "t_store(300, 'tinyint')",
         "Msg 220: Arithmetic overflow error for data type tinyint, value = 300."},
        {"cast-1.17 store decimal rounds", "t_store(2.345, 'decimal(5,2)')", "2.35"},
        {"convert-1.1 style 104", "t_convert('varchar(10)', '2024-01-05 00:00:00.000', 104)", "05.01.2024"},
        {"convert-1.2 style 112 with source", "t_convert('varchar(8)', '2024-01-05 10:00:00.000', 112, 'datetime')",
         "20240105"},
        {"convert-1.3 text to datetime by style", "t_convert('datetime', '05/01/2024', 103)", "2024-01-05 00:00:00.000"},
        {"convert-1.4 no style keeps text", "t_convert('varchar(30)', '2024-01-05 00:00:00.000')",
         "2024-01-05 00:00:00.000"},
        {"convert-1.5 default style with source",
         "t_convert('varchar(30)', '2024-01-05 00:00:00.000', NULL, 'datetime')", "Jan  5 2024 12:00AM"},
    });
}

TEST_F(RuntimeDb, DateFormatFollowsTheSession)
{
    EXPECT_EQ(eval(QStringLiteral("t_cast('01/02/2024', 'datetime')")), QStringLiteral("2024-01-02 00:00:00.000"));
    ASSERT_TRUE(tsql::applyLanguage(settings, QStringLiteral("Turkish")));
    EXPECT_EQ(eval(QStringLiteral("t_cast('01/02/2024', 'datetime')")), QStringLiteral("2024-02-01 00:00:00.000"));
    EXPECT_EQ(eval(QStringLiteral("t_datename('month', '20240801')")), QStringLiteral("Ağustos"));
    EXPECT_EQ(eval(QStringLiteral("t_datepart('weekday', '20240805')")), QStringLiteral("1"));  // a Monday
    EXPECT_EQ(eval(QStringLiteral("t_language()")), QStringLiteral("Turkish"));
}

TEST_F(RuntimeDb, StringFunctions)
{
    checkCases({
        {"str-1.1 left", "t_left('abc', 2)", "ab"},
        {"str-1.2 left longer than text", "t_left('abc', 10)", "abc"},
        {"str-1.3 left negative", "t_left('abc', -1)", "Msg 536: Invalid length parameter passed to the left function."},
        {"str-1.4 right", "t_right('abcde', 2)", "de"},
        {"str-1.5 right of number", "t_right(12345, 3)", "345"},
        {"str-1.6 substring", "t_substring('abcdef', 2, 3)", "bcd"},
        {"str-1.7 substring from zero", "t_substring('abcdef', 0, 2)", "a"},
        {"str-1.8 substring past end", "t_substring('abc', 5, 2)", ""},
        {"str-1.9 substring negative length", "t_substring('abc', 1, -1)",
         "Msg 537: Invalid length parameter passed to the LEFT or SUBSTRING function."},
        {"str-1.10 charindex", "t_charindex('c', 'abcabc')", "3"},
        {"str-1.11 charindex from start", "t_charindex('c', 'abcabc', 4)", "6"},
        {"str-1.12 charindex case folds", "t_charindex('İ', 'kilim')", "2"},
        {"str-1.13 charindex dotless stays apart", "t_charindex('I', 'kilim')", "0"},
        {"str-1.14 charindex missing", "t_charindex('z', 'abc')", "0"},
        {"str-1.14a charindex null start", "t_charindex('a', 'abc', NULL)", "NULL"},
        {"str-1.15 len ignores trailing blanks", "t_len('ab  ')", "2"},
        {"str-1.16 len keeps leading blanks", "t_len('  ab')", "4"},
        {"str-1.17 len of number", "t_len(12345)", "5"},
        {"str-1.18 datalength keeps blanks", "t_datalength('ab  ')", "4"},
        {"str-1.19 datalength int", "t_datalength(5)", "4"},
        {"str-1.20 ltrim", "t_ltrim('  a ') || '|'", "a |"},
        {"str-1.21 rtrim", "t_rtrim('  a  ') || '|'", "  a|"},
        {"str-1.21a trim", "'|' || t_trim('  a b  ') || '|'", "|a b|"},
        {"str-1.21b concat skips nulls", "t_concat('a', NULL, 1, 'b')", "a1b"},
        {"str-1.22 upper Turkish", "t_upper('istanbul ılık')", "İSTANBUL ILIK"},
        {"str-1.23 lower Turkish", "t_lower('IŞIK İZMİR')", "ışık izmir"},
        {"str-1.24 replace folds case", "t_replace('Abcabc', 'B', 'x')", "Axcaxc"},
        {"str-1.25 replace empty find", "t_replace('abc', '', 'x')", "abc"},
        {"str-1.26 space", "t_space(3) || '|'", "   |"},
        {"str-1.27 replicate", "t_replicate('ab', 3)", "ababab"},
        {"str-1.28 replicate negative", "t_replicate('ab', -1)", "NULL"},
        {"str-1.29 reverse", "t_reverse('çay')", "yaç"},
        {"str-1.30 stuff", "t_stuff('abcdef', 2, 3, 'XY')", "aXYef"},
        {"str-1.31 stuff past end", "t_stuff('abc', 5, 1, 'x')", "NULL"},
        {"str-1.32 patindex", "t_patindex('%[0-9]%', 'ab12')", "3"},
        {"str-1.33 quotename", "t_quotename('a]b')", "[a]]b]"},
        {"str-1.34 quotename with quote", "t_quotename('it''s', '''')", "'it''s'"},
        {"str-1.35 str default", "t_str(123.456)", "       123"},
        {"str-1.36 str decimals", "t_str(123.456, 8, 2)", "  123.46"},
        {"str-1.37 str too narrow", "t_str(123456, 3)", "***"},
        {"str-1.38 ascii Turkish", "t_ascii('ş')", "254"},
        {"str-1.39 char Turkish", "t_char(221)", "İ"},
        {"str-1.40 char out of range", "t_char(300)", "NULL"},
        {"str-1.41 unicode", "t_unicode('ğ')", "287"},
        {"str-1.42 nchar", "t_nchar(305)", "ı"},
    });
}

TEST_F(RuntimeDb, MathFunctions)
{
    checkCases({
        {"math-1.1 abs int", "t_abs(-5)", "5"},
        {"math-1.2 abs decimal", "t_abs(-5.5)", "5.5"},
        {"math-1.3 round half away", "t_round(2.5, 0)", "3.0"},
        {"math-1.4 round negative half away", "t_round(-2.5, 0)", "-3.0"},
        {"math-1.5 round binary noise", "t_round(1.005, 2)", "1.01"},
        {"math-1.6 round left of point", "t_round(1250, -2)", "1300"},
        {"math-1.7 round truncating", "t_round(1.789, 1, 1)", "1.7"},
        {"math-1.8 floor", "t_floor(-1.5)", "-2.0"},
        {"math-1.9 ceiling", "t_ceiling(1.2)", "2.0"},
        {"math-1.10 floor int", "t_floor(7)", "7"},
        {"math-1.11 sign", "t_sign(-3)", "-1"},
        {"math-1.12 power int stays int", "t_power(2, -1)", "0"},
        {"math-1.13 power", "t_power(2, 10)", "1024"},
        {"math-1.14 sqrt", "t_sqrt(16)", "4.0"},
        {"math-1.15 sqrt negative", "t_sqrt(-1)", "Msg 3623: An invalid floating point operation occurred."},
        {"math-1.16 isnumeric int text", "t_isnumeric('12')", "1"},
        {"math-1.17 isnumeric money text", "t_isnumeric('$1,000.50')", "1"},
        {"math-1.18 isnumeric exponent", "t_isnumeric('1e5')", "1"},
        {"math-1.19 isnumeric word", "t_isnumeric('abc')", "0"},
        {"math-1.20 isnumeric empty", "t_isnumeric('')", "0"},
        {"math-1.21 isnumeric null", "t_isnumeric(NULL)", "0"},
        {"math-1.22 rand with seed repeats", "t_rand(7) = t_rand(7)", "1"},
        {"math-1.23 rand in [0, 1)", "t_rand() >= 0 AND t_rand() < 1", "1"},
    });
}

TEST_F(RuntimeDb, DateFunctions)
{
    checkCases({
        {"date-2.1 getdate uses the session clock", "t_getdate()", "2024-03-15 14:30:05.123"},
        {"date-2.2 dateadd day", "t_dateadd('day', 1, '20240228')", "2024-02-29 00:00:00.000"},
        {"date-2.3 dateadd month clamps", "t_dateadd('mm', 1, '20240131')", "2024-02-29 00:00:00.000"},
        {"date-2.4 dateadd year", "t_dateadd('yy', -1, '20240229')", "2023-02-28 00:00:00.000"},
        {"date-2.5 dateadd hour", "t_dateadd('hh', 25, '20240101')", "2024-01-02 01:00:00.000"},
        {"date-2.6 dateadd overflow", "t_dateadd('year', 9000, '20240101')",
         "Msg 517: Adding a value to a 'datetime' column caused an overflow."},
        {"date-2.7 bad datepart", "t_dateadd('fortnight', 1, '20240101')",
         "Msg 155: 'fortnight' is not a recognized dateadd option."},
        {"date-2.8 datediff counts year boundaries", "t_datediff('year', '20231231', '20240101')", "1"},
        {"date-2.9 datediff month", "t_datediff('month', '20240131', '20240201')", "1"},
        {"date-2.10 datediff day", "t_datediff('dd', '20240101 23:59', '20240102 00:01')", "1"},
        {"date-2.11 datediff negative", "t_datediff('day', '20240110', '20240101')", "-9"},
        {"date-2.12 datediff week from Sunday", "t_datediff('wk', '20240106', '20240107')", "1"},
        {"date-2.13 datediff minute", "t_datediff('mi', '20240101 10:59:59', '20240101 11:00:00')", "1"},
        {"date-2.14 datediff ms overflow", "t_datediff('ms', '19000101', '20240101')",
         "Msg 535: The datediff function resulted in an overflow. The number of dateparts separating two date/time "
         "instances is too large. Try to use datediff with a less precise datepart."},
        {"date-2.15 datepart quarter", "t_datepart('q', '20240815')", "3"},
        {"date-2.16 datepart dayofyear", "t_datepart('dy', '20241231')", "366"},
        {"date-2.17 datepart weekday us", "t_datepart('dw', '20240107')", "1"},
        {"date-2.18 datepart week", "t_datepart('wk', '20240107')", "2"},
        {"date-2.19 datepart ms", "t_datepart('ms', '20240101 10:00:00.123')", "123"},
        {"date-2.20 datename month", "t_datename('month', '20240801')", "August"},
        {"date-2.21 datename weekday", "t_datename('dw', '20240805')", "Monday"},
        {"date-2.22 datename day", "t_datename('day', '20240805')", "5"},
        {"date-2.23 year month day", "t_year('20240805') || t_month('20240805') || t_day('20240805')", "202485"},
        {"date-2.24 day of number", "t_day(0)", "1"},
        {"date-2.25 bad date text", "t_year('nope')",
         "Msg 241: Conversion failed when converting date and/or time from character string."},
        {"date-2.26 isdate", "t_isdate('20240230') || t_isdate('20240229') || t_isdate(NULL)", "010"},
    });
}

TEST_F(RuntimeDb, NullAndSessionFunctions)
{
    settings.spid = 57;
    settings.databaseName = QStringLiteral("FIRMA2024");
    settings.rowCount = 3;
    checkCases({
        {"null-1.1 isnull", "t_isnull(NULL, 'x')", "x"},
        {"null-1.2 isnull keeps value", "t_isnull(0, 5)", "0"},
        {"null-1.3 nullif equal folds case", "t_nullif('abc', 'ABC')", "NULL"},
        {"null-1.4 nullif differs", "t_nullif(1, 2)", "1"},
        {"null-1.5 coalesce", "t_coalesce(NULL, NULL, 3)", "3"},
        {"null-1.6 coalesce all null", "t_coalesce(NULL, NULL)", "NULL"},
        {"null-1.7 newid shape", "(SELECT length(n) || (n = upper(n)) || substr(n, 9, 1) FROM (SELECT t_newid() AS n))", "361-"},
        {"session-1.1 spid", "t_spid()", "57"},
        {"session-1.2 db name", "t_db_name()", "FIRMA2024"},
        {"session-1.3 rowcount", "t_rowcount()", "3"},
        {"session-1.4 datefirst", "t_datefirst()", "7"},
    });
}

TEST(RuntimeRegister, BuiltinArityForArgumentChecks)
{
    const auto round = tsql::builtinArity(QStringLiteral("ROUND"));
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(round->minArgs, 2);
    EXPECT_EQ(round->maxArgs, 3);
    EXPECT_EQ(tsql::builtinArity(QStringLiteral("coalesce"))->maxArgs, -1);
    EXPECT_FALSE(tsql::builtinArity(QStringLiteral("t_add")).has_value());
    EXPECT_FALSE(tsql::builtinArity(QStringLiteral("nosuchfunction")).has_value());
}

TEST(RuntimeFunctionError, LeavesSqliteMessagesAlone)
{
    EXPECT_FALSE(tsql::runtime::decodeError("no such table: x").has_value());
    EXPECT_FALSE(tsql::runtime::decodeError(nullptr).has_value());
}
