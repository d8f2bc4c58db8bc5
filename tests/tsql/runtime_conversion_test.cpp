// Conversion between SQL Server types: CAST/CONVERT, implicit conversion and
// conversion on store, with SQL Server's results and errors.
#include "tsql/runtime/conversion.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

using tsql::Conversion;
using tsql::ConversionKind;

namespace {

struct Case {
    const char *name;
    QVariant value;
    const char *target;
    QString expected;  // result as text, "NULL", or "Msg N: text"
    ConversionKind kind = ConversionKind::Explicit;
    int style = -1;
    const char *source = nullptr;
};

QString run(const Case &c, const tsql::SessionSettings &settings = {})
{
    Conversion how;
    how.kind = c.kind;
    how.style = c.style;
    if (c.source)
        how.source = tsql::parseTypeSpec(QString::fromUtf8(c.source));
    try {
        const QVariant result = tsql::convert(c.value, *tsql::parseTypeSpec(QString::fromUtf8(c.target)), settings, how);
        if (result.isNull())
            return QStringLiteral("NULL");
        if (result.typeId() == QMetaType::QByteArray)
            return QStringLiteral("0x") + QString::fromLatin1(result.toByteArray().toHex().toUpper());
        return result.toString();
    } catch (const tsql::Error &e) {
        return QStringLiteral("Msg %1: %2").arg(e.message().number).arg(e.message().text);
    }
}

void check(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c), c.expected);
    }
}

constexpr auto Store = ConversionKind::Store;
constexpr auto Implicit = ConversionKind::Implicit;

} // namespace

TEST(RuntimeConversion, ToIntegerTypes)
{
    check({
        {"conv-1.1 text to int", QStringLiteral(" 42 "), "int", "42"},
        {"conv-1.2 blank text is zero", QStringLiteral(""), "int", "0"},
        {"conv-1.3 decimal text fails", QStringLiteral("1.5"), "int",
         "Msg 245: Conversion failed when converting the varchar value '1.5' to data type int."},
        {"conv-1.4 word fails", QStringLiteral("abc"), "int",
         "Msg 245: Conversion failed when converting the varchar value 'abc' to data type int."},
        {"conv-1.5 nvarchar source named", QStringLiteral("x"), "bit",
         "Msg 245: Conversion failed when converting the nvarchar value 'x' to data type bit.", ConversionKind::Explicit,
         -1, "nvarchar(10)"},
        {"conv-1.6 text overflows int", QStringLiteral("3000000000"), "int",
         "Msg 248: The conversion of the varchar value '3000000000' overflowed an int column."},
        {"conv-1.7 text overflows smallint", QStringLiteral("40000"), "smallint",
         "Msg 244: The conversion of the varchar value '40000' overflowed an INT2 column. Use a larger integer column."},
        {"conv-1.8 int overflows tinyint", qint64(300), "tinyint",
         "Msg 220: Arithmetic overflow error for data type tinyint, value = 300."},
        {"conv-1.9 bigint overflows int", qint64(3000000000LL), "int",
         "Msg 8115: Arithmetic overflow error converting expression to data type int."},
        {"conv-1.10 decimal truncates", 2.9, "int", "2"},
        {"conv-1.11 negative decimal truncates", -2.9, "int", "-2"},
        {"conv-1.12 bit from number", qint64(7), "bit", "1"},
        {"conv-1.13 bit from word", QStringLiteral("TRUE"), "bit", "1"},
        {"conv-1.14 datetime rounds to days", QStringLiteral("1900-01-02 12:00:00.000"), "int", "2",
         ConversionKind::Explicit, -1, "datetime"},
        {"conv-1.15 datetime to int implicitly refused", QStringLiteral("1900-01-02 00:00:00.000"), "int",
         "Msg 257: Implicit conversion from data type datetime to int is not allowed. Use the CONVERT function to run "
         "this query.", Store, -1, "datetime"},
        {"conv-1.16 null stays null", QVariant(), "int", "NULL"},
        {"conv-1.17 bool client value", true, "int", "1"},
    });
}

TEST(RuntimeConversion, ToExactAndApproximateNumbers)
{
    check({
        {"conv-2.1 rounds half away to scale", 1.005, "decimal(10,2)", "1.01"},
        {"conv-2.2 negative rounds away", -2.345, "decimal(10,2)", "-2.35"},
        {"conv-2.3 text to decimal", QStringLiteral(" 12.345 "), "decimal(5,1)", "12.3"},
        {"conv-2.4 decimal overflow from int", qint64(12345), "decimal(4,1)",
         "Msg 8115: Arithmetic overflow error converting int to data type numeric."},
        {"conv-2.5 decimal overflow from text", QStringLiteral("12345"), "decimal(3,0)",
         "Msg 8115: Arithmetic overflow error converting varchar to data type numeric."},
        {"conv-2.6 bad text to decimal", QStringLiteral("abc"), "numeric(10,2)",
         "Msg 8114: Error converting data type varchar to numeric."},
        {"conv-2.7 exponent text not a decimal", QStringLiteral("1e3"), "decimal(10,2)",
         "Msg 8114: Error converting data type varchar to numeric."},
        {"conv-2.8 exponent text is a float", QStringLiteral("1e3"), "float", "1000"},
        {"conv-2.9 bad text to float", QStringLiteral("x1"), "float", "Msg 8114: Error converting data type varchar to float."},
        {"conv-2.10 money text with commas", QStringLiteral("$1,234.5"), "money", "1234.5000"},
        {"conv-2.11 money rounds to 4", 1.23456, "money", "1.2346"},
        {"conv-2.12 bad money", QStringLiteral("12a"), "money",
         "Msg 235: Cannot convert a char value to money. The char value has incorrect syntax."},
        {"conv-2.13 real keeps single precision", 0.1, "real", QVariant(double(0.1f)).toString()},
    });
}

TEST(RuntimeConversion, ToCharacterTypes)
{
    check({
        {"conv-3.1 char pads", QStringLiteral("ab"), "char(5)", "ab   "},
        {"conv-3.2 explicit cast truncates silently", QStringLiteral("abcdef"), "varchar(3)", "abc"},
        {"conv-3.3 store refuses truncation", QStringLiteral("abcdef"), "varchar(3)",
         "Msg 8152: String or binary data would be truncated.", Store},
        {"conv-3.4 store cuts trailing blanks silently", QStringLiteral("abc   "), "varchar(3)", "abc", Store},
        {"conv-3.5 store into char pads", QStringLiteral("a"), "char(3)", "a  ", Store},
        {"conv-3.6 nvarchar counts characters", QStringLiteral("çğıöşü"), "nvarchar(6)", "çğıöşü", Store},
        {"conv-3.7 int too long for varchar gives star", qint64(12345), "varchar(3)", "*"},
        {"conv-3.7a int too long for a varchar column fails", qint64(12345), "varchar(3)",
         "Msg 8115: Arithmetic overflow error converting expression to data type varchar.", Store},
        {"conv-3.8 int too long for nvarchar fails", qint64(12345), "nvarchar(3)",
         "Msg 8115: Arithmetic overflow error converting expression to data type nvarchar."},
        {"conv-3.9 unknown number plain", 1.5, "varchar(10)", "1.5"},
        {"conv-3.10 decimal keeps its scale", 1.5, "varchar(10)", "1.50", ConversionKind::Explicit, -1, "decimal(10,2)"},
        {"conv-3.11 money two places", 1234.5, "varchar(20)", "1234.50", ConversionKind::Explicit, -1, "money"},
        {"conv-3.12 money style 1 commas", 1234567.5, "varchar(20)", "1,234,567.50", ConversionKind::Explicit, 1, "money"},
        {"conv-3.13 float six digits", 1234567.0, "varchar(20)", "1.23457e+006", ConversionKind::Explicit, -1, "float"},
        {"conv-3.14 float small", 0.5, "varchar(20)", "0.5", ConversionKind::Explicit, -1, "float"},
        {"conv-3.15 varchar default length 30", QString(40, QLatin1Char('x')), "varchar", QString(30, QLatin1Char('x'))},
        {"conv-3.16 datetime default style", QStringLiteral("2024-01-05 13:07:00.000"), "varchar(30)",
         "Jan  5 2024  1:07PM", ConversionKind::Explicit, -1, "datetime"},
        {"conv-3.17 binary to varchar", QByteArray("AB"), "varchar(10)", "AB"},
        {"conv-3.17a varchar keeps code page 1254", QStringLiteral("ŞİĞ€ə😀"), "varchar(10)", "ŞİĞ€??"},
        {"conv-3.17b nvarchar keeps everything", QStringLiteral("ə"), "nvarchar(10)", "ə"},
        {"conv-3.18 bit to text", qint64(1), "varchar(5)", "1", ConversionKind::Explicit, -1, "bit"},
    });
}

TEST(RuntimeConversion, DateTimeUniqueidentifierAndBinary)
{
    check({
        {"conv-4.1 iso text", QStringLiteral("20240105"), "datetime", "2024-01-05 00:00:00.000"},
        {"conv-4.2 bad text", QStringLiteral("hello"), "datetime",
         "Msg 241: Conversion failed when converting date and/or time from character string."},
        {"conv-4.3 out of range day", QStringLiteral("20240230"), "datetime",
         "Msg 242: The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
        {"conv-4.4 int is days since 1900", qint64(1), "datetime", "1900-01-02 00:00:00.000"},
        {"conv-4.5 fraction of day", 1.5, "datetime", "1900-01-02 12:00:00.000"},
        {"conv-4.6 smalldatetime rounds to minute", QStringLiteral("2024-01-05T10:20:30"), "smalldatetime",
         "2024-01-05 10:21:00.000"},
        {"conv-4.7 smalldatetime range", QStringLiteral("20800101"), "smalldatetime",
         "Msg 242: The conversion of a varchar data type to a smalldatetime data type resulted in an out-of-range value."},
        {"conv-4.8 client QDateTime", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)), "datetime",
         "2024-03-01 00:00:00.000"},
        {"conv-4.9 guid upper case", QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"), "uniqueidentifier",
         "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
        {"conv-4.10 bad guid", QStringLiteral("nope"), "uniqueidentifier",
         "Msg 8169: Conversion failed when converting from a character string to uniqueidentifier."},
        {"conv-4.11 varchar to varbinary explicit", QStringLiteral("AB"), "varbinary(10)", "0x4142"},
        {"conv-4.12 varchar to varbinary on store refused", QStringLiteral("AB"), "varbinary(10)",
         "Msg 257: Implicit conversion from data type varchar to varbinary is not allowed. Use the CONVERT function to "
         "run this query.", Store},
        {"conv-4.13 binary pads with zeros", QByteArray("\x01", 1), "binary(3)", "0x010000"},
        {"conv-4.14 binary store truncation", QByteArray("\x01\x02\x03", 3), "varbinary(2)",
         "Msg 8152: String or binary data would be truncated.", Store},
        {"conv-4.15 int to binary big endian", qint64(258), "varbinary(4)", "0x00000102"},
        {"conv-4.16 implicit text to datetime", QStringLiteral("2024-01-05T00:00:00"), "datetime",
         "2024-01-05 00:00:00.000", Implicit},
    });
}

TEST(RuntimeConversion, ClientAndKeyValues)
{
    const auto datetime = *tsql::parseTypeSpec(QStringLiteral("datetime"));
    EXPECT_EQ(tsql::toClientValue(QStringLiteral("2024-01-05 10:20:30.997"), datetime),
              QVariant(QDateTime(QDate(2024, 1, 5), QTime(10, 20, 30, 997))));
    EXPECT_EQ(tsql::toStorageValue(QDateTime(QDate(2024, 1, 5), QTime(10, 20, 30, 995))),
              QVariant(QStringLiteral("2024-01-05 10:20:30.997")));
    EXPECT_EQ(tsql::toStorageValue(true), QVariant(qint64(1)));
    EXPECT_EQ(tsql::keyValueText(QVariant(), datetime), QStringLiteral("<NULL>"));
    EXPECT_EQ(tsql::keyValueText(2.5, *tsql::parseTypeSpec(QStringLiteral("decimal(10,2)"))), QStringLiteral("2.50"));
    EXPECT_EQ(tsql::keyValueText(QStringLiteral("abc"), *tsql::parseTypeSpec(QStringLiteral("varchar(10)"))),
              QStringLiteral("abc"));
}
