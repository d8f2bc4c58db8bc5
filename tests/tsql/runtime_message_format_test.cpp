// RAISERROR substitution of %d, %s and their relatives.
#include "tsql/runtime/message_format.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

TEST(RuntimeMessageFormat, SubstitutesLikeRaiserror)
{
    struct Case {
        const char *name;
        const char *format;
        std::vector<QVariant> args;
        const char *expected;
    } cases[] = {
        {"fmt-1.1 string and number", "Tablo %s, satir %d", {QStringLiteral("STOK"), 5}, "Tablo STOK, satir 5"},
        {"fmt-1.2 percent", "100%% tamam", {}, "100% tamam"},
        {"fmt-1.3 width and left", "[%5d][%-5d]", {42, 42}, "[   42][42   ]"},
        {"fmt-1.4 zero pad and sign", "%05d %+d", {-42, 7}, "-0042 +7"},
        {"fmt-1.5 precision cuts strings", "%.3s", {QStringLiteral("abcdef")}, "abc"},
        {"fmt-1.6 star width", "%*d", {4, 7}, "   7"},
        {"fmt-1.7 hex and octal", "%x %X %#x %o", {255, 255, 255, 8}, "ff FF 0xff 10"},
        {"fmt-1.8 unsigned of negative", "%u", {-1}, "4294967295"},
        {"fmt-1.9 I64", "%I64d", {qint64(5000000000LL)}, "5000000000"},
        {"fmt-1.10 missing argument", "%s and %d", {QStringLiteral("a")}, "a and (null)"},
        {"fmt-1.11 null argument", "%s", {QVariant()}, "(null)"},
        {"fmt-1.12 long prefix", "%ld", {3}, "3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tsql::formatRaiserror(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.expected));
    }
}

TEST(RuntimeMessageFormat, RefusesMismatchedArguments)
{
    auto error = [](const char *format, std::vector<QVariant> args) {
        try {
            tsql::formatRaiserror(QString::fromUtf8(format), args);
        } catch (const tsql::Error &e) {
            return QStringLiteral("%1: %2").arg(e.message().number).arg(e.message().text);
        }
        return QStringLiteral("no error");
    };
    EXPECT_EQ(error("%s %d", {QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("2786: The data type of substitution parameter 2 does not match the expected type of the "
                             "format specification."));
    EXPECT_EQ(error("%s", {5}), QStringLiteral("2786: The data type of substitution parameter 1 does not match the "
                                               "expected type of the format specification."));
    EXPECT_EQ(error("%f", {1.5}), QStringLiteral("2787: Invalid format specification: '%f'."));
}
