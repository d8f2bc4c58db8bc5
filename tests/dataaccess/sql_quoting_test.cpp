// Identifiers and string literals quoted for SQL text.
#include "dataaccess/sql_quoting.h"

#include <gtest/gtest.h>

TEST(SqlQuoting, BracketsAndQuotesAreDoubled)
{
    const struct {
        const char *name;
        QString text, identifier, literal;
    } cases[] = {
        {"plain", QStringLiteral("NAVIRKO"), QStringLiteral("[NAVIRKO]"), QStringLiteral("'NAVIRKO'")},
        {"empty", QString(), QStringLiteral("[]"), QStringLiteral("''")},
        {"closing bracket and quote", QStringLiteral("a]b'c"), QStringLiteral("[a]]b'c]"), QStringLiteral("'a]b''c'")},
        {"colon and Turkish letters", QStringLiteral(":şİ[x]"), QStringLiteral("[:şİ[x]]]"), QStringLiteral("':şİ[x]'")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dataaccess::SqlIdentifier(c.text), c.identifier);
        EXPECT_EQ(dataaccess::SqlStringLiteral(c.text), c.literal);
    }
}
