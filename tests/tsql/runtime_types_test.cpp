// SQL Server types: parsing names with arguments, canonical text, sizes as
// syscolumns/systypes show them, and data type precedence.
#include "tsql/runtime/errors.h"
#include "tsql/runtime/types.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

using tsql::LengthDefault;
using tsql::TypeArgs;

namespace {

QString sizesText(const tsql::SqlType &type)
{
    const auto sizes = tsql::columnSizes(type);
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(type.xtype)
        .arg(type.xusertype())
        .arg(sizes.length)
        .arg(sizes.prec)
        .arg(sizes.scale ? QString::number(*sizes.scale) : QStringLiteral("NULL"));
}

} // namespace

TEST(RuntimeTypes, ParsesNamesWithArguments)
{
    struct Case {
        const char *name;
        TypeArgs args;
        const char *typeText;
        const char *sizes;  // xtype/xusertype/length/prec/scale as syscolumns shows them
        const char *declaration;
    } cases[] = {
        {"INT", {}, "int", "56/56/4/10/0", "INTEGER"},
        {"smallint", {}, "smallint", "52/52/2/5/0", "INTEGER"},
        {"tinyint", {}, "tinyint", "48/48/1/3/0", "INTEGER"},
        {"bigint", {}, "bigint", "127/127/8/19/0", "INTEGER"},
        {"bit", {}, "bit", "104/104/1/1/0", "INTEGER"},
        {"float", {}, "float", "62/62/8/53/NULL", "REAL"},
        {"float", {{10}}, "real", "59/59/4/24/NULL", "REAL"},
        {"real", {}, "real", "59/59/4/24/NULL", "REAL"},
        {"decimal", {{18, 2}}, "decimal(18,2)", "106/106/9/18/2", "TEXT COLLATE T_DECIMAL"},
        {"numeric", {{5}}, "numeric(5,0)", "108/108/5/5/0", "TEXT COLLATE T_DECIMAL"},
        {"decimal", {}, "decimal(18,0)", "106/106/9/18/0", "TEXT COLLATE T_DECIMAL"},
        {"decimal", {{38, 10}}, "decimal(38,10)", "106/106/17/38/10", "TEXT COLLATE T_DECIMAL"},
        {"money", {}, "money", "60/60/8/19/4", "TEXT COLLATE T_DECIMAL"},
        {"smallmoney", {}, "smallmoney", "122/122/4/10/4", "TEXT COLLATE T_DECIMAL"},
        {"datetime", {}, "datetime", "61/61/8/23/3", "TEXT"},
        {"smalldatetime", {}, "smalldatetime", "58/58/4/16/0", "TEXT"},
        {"varchar", {{20}}, "varchar(20)", "167/167/20/20/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"varchar", {}, "varchar(1)", "167/167/1/1/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"varchar", {{}, true}, "varchar(max)", "167/167/-1/-1/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"char", {{10}}, "char(10)", "175/175/10/10/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"nvarchar", {{20}}, "nvarchar(20)", "231/231/40/20/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"nchar", {{3}}, "nchar(3)", "239/239/6/3/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"text", {}, "text", "35/35/16/0/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"ntext", {}, "ntext", "99/99/16/0/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"sysname", {}, "sysname", "231/256/256/128/NULL", "TEXT COLLATE TURKISH_CI_AS"},
        {"image", {}, "image", "34/34/16/0/NULL", "BLOB"},
        {"varbinary", {{16}}, "varbinary(16)", "165/165/16/16/NULL", "BLOB"},
        {"binary", {{8}}, "binary(8)", "173/173/8/8/NULL", "BLOB"},
        {"uniqueidentifier", {}, "uniqueidentifier", "36/36/16/0/NULL", "TEXT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typeText);
        const auto type = tsql::parseType(QString::fromUtf8(c.name), c.args);
        ASSERT_TRUE(type.has_value());
        EXPECT_EQ(type->typeSpec(), QString::fromUtf8(c.typeText));
        EXPECT_EQ(sizesText(*type), QString::fromUtf8(c.sizes));
        EXPECT_EQ(type->sqliteDeclaration(), QString::fromUtf8(c.declaration));
        const auto again = tsql::parseTypeSpec(type->typeSpec());
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *type);
    }
}

TEST(RuntimeTypes, LengthDefaultsAndRefusals)
{
    EXPECT_EQ(tsql::parseType(QStringLiteral("varchar"), {}, LengthDefault::Cast)->typeSpec(),
              QStringLiteral("varchar(30)"));
    EXPECT_FALSE(tsql::parseType(QStringLiteral("varchar2"), {}).has_value());
    EXPECT_FALSE(tsql::parseTypeSpec(QStringLiteral("int; drop table x")).has_value());
    struct Case {
        const char *name;
        TypeArgs args;
        const char *error;
    } cases[] = {
        {"varchar", {{9000}}, "131: The size (9000) given to the type 'varchar' exceeds the maximum allowed for any "
                              "data type (8000)."},
        {"nvarchar", {{4001}}, "131: The size (4001) given to the type 'nvarchar' exceeds the maximum allowed for any "
                               "data type (4000)."},
        {"char", {{0}}, "1001: Line 1: Length or precision specification 0 is invalid."},
        {"decimal", {{39, 2}}, "2750: Column or parameter #1: Specified column precision 39 is greater than the "
                               "maximum precision of 38."},
        {"decimal", {{5, 6}}, "192: The scale must be less than or equal to the precision."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        try {
            tsql::parseType(QString::fromUtf8(c.name), c.args);
            ADD_FAILURE() << "no error";
        } catch (const tsql::Error &e) {
            EXPECT_EQ(QStringLiteral("%1: %2").arg(e.message().number).arg(e.message().text), QString::fromUtf8(c.error));
        }
    }
}

TEST(RuntimeTypes, SystypesRowsAsSqlServerShowsThem)
{
    const auto &rows = tsql::systypesRows();
    auto row = [&](const char *name) {
        for (const auto &r : rows)
            if (r.name == QLatin1String(name))
                return r;
        ADD_FAILURE() << name;
        return tsql::SystypesRow{};
    };
    EXPECT_EQ(rows.size(), 28u);
    EXPECT_EQ(row("varchar").length, 8000);
    EXPECT_EQ(row("nvarchar").prec, 4000);
    EXPECT_EQ(row("sysname").xusertype, 256);
    EXPECT_EQ(row("decimal").prec, 38);
    EXPECT_FALSE(row("float").scale.has_value());
    EXPECT_FALSE(row("text").prec.has_value());
    EXPECT_EQ(row("datetime2").prec, 27);
    EXPECT_EQ(row("datetime2").scale, 7);
    EXPECT_EQ(row("date").length, 3);
}

TEST(RuntimeTypes, DateAndTimeTypesSizeByScale)
{
    struct Case {
        const char *text;
        const char *written;
        int length;
        int precision;
    };
    const Case cases[] = {
        {"date", "date", 3, 10},
        {"time", "time(7)", 5, 16},
        {"time(0)", "time(0)", 3, 8},
        {"TIME(3)", "time(3)", 4, 12},
        {"datetime2(2)", "datetime2(2)", 6, 22},
        {"datetime2", "datetime2(7)", 8, 27},
        {"datetimeoffset(4)", "datetimeoffset(4)", 9, 31},
        {"datetimeoffset", "datetimeoffset(7)", 10, 34},
    };
    for (const Case &c : cases) {
        const auto type = tsql::parseTypeSpec(QLatin1String(c.text));
        ASSERT_TRUE(type) << c.text;
        EXPECT_EQ(type->typeSpec(), QLatin1String(c.written)) << c.text;
        EXPECT_EQ(type->length, c.length) << c.text;
        EXPECT_EQ(type->precision, c.precision) << c.text;
    }
    EXPECT_EQ(tsql::combinedType(*tsql::parseTypeSpec(QStringLiteral("datetime2(2)")),
                                 *tsql::parseTypeSpec(QStringLiteral("datetime2(5)"))).typeSpec(),
              QStringLiteral("datetime2(5)"));
    EXPECT_EQ(tsql::higherPrecedence(tsql::SqlType::of(tsql::TypeId::Date), tsql::SqlType::of(tsql::TypeId::DateTime)).id,
              tsql::TypeId::DateTime);
}

TEST(RuntimeTypes, PrecedenceConvertsTheLowerOperand)
{
    using tsql::SqlType;
    using tsql::TypeId;
    const SqlType varchar = SqlType::character(TypeId::VarChar, 10);
    const SqlType integer = SqlType::of(TypeId::Int);
    EXPECT_EQ(tsql::higherPrecedence(varchar, integer), integer);
    EXPECT_EQ(tsql::higherPrecedence(integer, SqlType::decimal(10, 2)), SqlType::decimal(10, 2));
    EXPECT_EQ(tsql::higherPrecedence(SqlType::of(TypeId::DateTime), SqlType::of(TypeId::Float)).id, TypeId::DateTime);
    EXPECT_EQ(tsql::higherPrecedence(varchar, SqlType::character(TypeId::NVarChar, 5)).id, TypeId::NVarChar);
}
