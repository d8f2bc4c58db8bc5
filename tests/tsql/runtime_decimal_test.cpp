// Exact decimals: text in and out, rounding, arithmetic at 38 digits, the
// result types of the operators and the ordering collation.
#include "tsql/runtime/decimal.h"

#include <gtest/gtest.h>

namespace decimal = tsql::decimal;

namespace {

decimal::Value value(const char *text)
{
    const auto v = decimal::parse(std::string_view(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(decimal::Value{});
}

std::string op(decimal::Op o, const char *a, const char *b, int scale)
{
    const auto r = decimal::apply(o, value(a), value(b), scale);
    return r ? decimal::format(*r) : std::string("overflow");
}

} // namespace

TEST(RuntimeDecimal, ParsesAndFormatsExactly)
{
    const struct {
        const char *text;
        const char *expected;  // nullptr: refused
    } cases[] = {
        {"922337203685477.5807", "922337203685477.5807"},
        {"  -00012.50 ", "-12.50"},
        {".5", "0.5"},
        {"-0.000", "0.000"},
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
        {"0.123456789012345678901234567890123456789", "0.12345678901234567890123456789012345679"},
        {"999999999999999999999999999999999999999", nullptr},
        {"1e5", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"1.2.3", nullptr},
    };
    for (const auto &c : cases) {
        const auto v = decimal::parse(std::string_view(c.text));
        if (!c.expected) {
            EXPECT_FALSE(v.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(decimal::format(*v), c.expected) << c.text;
    }
}

TEST(RuntimeDecimal, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(decimal::format(*decimal::rescale(value("2.345"), 2)), "2.35");
    EXPECT_EQ(decimal::format(*decimal::rescale(value("-2.345"), 2)), "-2.35");
    EXPECT_EQ(decimal::format(*decimal::rescale(value("2.344"), 2)), "2.34");
    EXPECT_EQ(decimal::format(*decimal::rescale(value("1.5"), 4)), "1.5000");
    EXPECT_EQ(decimal::format(*decimal::rescale(*decimal::fromDouble(0.1), 4)), "0.1000");
    EXPECT_EQ(decimal::format(*decimal::rescale(*decimal::fromDouble(1.005), 2)), "1.01");
    EXPECT_FALSE(decimal::rescale(value("99999999999999999999999999999999999999"), 1).has_value());
}

TEST(RuntimeDecimal, ComputesAtThirtyEightDigits)
{
    using O = decimal::Op;
    EXPECT_EQ(op(O::Multiply, "12345678901234567890", "1234567890123456789", 0),
              "15241578753238836750190519987501905210");
    EXPECT_EQ(op(O::Multiply, "99999999999999999999999999999999999999", "10", 0), "overflow");
    EXPECT_EQ(op(O::Add, "99999999999999999999999999999999999998", "1", 0), "99999999999999999999999999999999999999");
    EXPECT_EQ(op(O::Subtract, "0.1", "0.25", 2), "-0.15");
    EXPECT_EQ(op(O::Divide, "10", "4.0", 6), "2.500000");
    EXPECT_EQ(op(O::Divide, "-2", "3", 6), "-0.666667");
    EXPECT_EQ(op(O::Divide, "2", "0.00000000000000000000000000000000000003", 6), "overflow");
    EXPECT_EQ(op(O::Divide, "1", "0", 6), "overflow");
    EXPECT_EQ(op(O::Modulo, "-7.5", "2", 1), "-1.5");
}

// The table of SQL Server's documentation, with the reductions above 38 digits.
TEST(RuntimeDecimal, TypesOperatorResults)
{
    using O = decimal::Op;
    const struct {
        O op;
        decimal::Shape a, b;
        int precision, scale;
    } cases[] = {
        {O::Add, {5, 2}, {10, 4}, 11, 4},
        {O::Subtract, {38, 10}, {38, 10}, 38, 10},
        {O::Multiply, {18, 2}, {18, 4}, 37, 6},
        {O::Multiply, {38, 10}, {38, 10}, 38, 6},
        {O::Multiply, {10, 2}, {5, 1}, 16, 3},
        {O::Divide, {10, 0}, {2, 1}, 17, 6},
        {O::Divide, {2, 1}, {10, 0}, 13, 12},
        {O::Divide, {38, 0}, {38, 38}, 38, 6},
        {O::Divide, {18, 4}, {10, 2}, 31, 15},
        {O::Modulo, {5, 1}, {10, 0}, 5, 1},
    };
    for (const auto &c : cases) {
        const decimal::Shape r = decimal::resultShape(c.op, c.a, c.b);
        EXPECT_EQ(r.precision, c.precision) << int(c.op) << " " << c.a.precision << "," << c.a.scale;
        EXPECT_EQ(r.scale, c.scale) << int(c.op) << " " << c.a.precision << "," << c.a.scale;
    }
}

TEST(RuntimeDecimal, CollationOrdersByValue)
{
    const char *ascending[] = {"-100", "-9.99", "-0.5", "0", "0.05", "0.5", "1", "9.99", "10", "10.5", "100", "abc"};
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(decimal::compareText(ascending[i], ascending[i + 1]), 0) << ascending[i];
        EXPECT_GT(decimal::compareText(ascending[i + 1], ascending[i]), 0) << ascending[i];
    }
    EXPECT_EQ(decimal::compareText("1.50", "1.5"), 0);
    EXPECT_EQ(decimal::compareText("-0.00", "0"), 0);
    EXPECT_EQ(decimal::compareText("007", "7.000"), 0);
}
