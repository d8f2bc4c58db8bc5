// Error factories keep SQL Server's numbers, levels and texts.
#include "tsql/runtime/errors.h"

#include <gtest/gtest.h>

TEST(Errors, SyntaxTextsAsSqlServerWordsThem)
{
    const auto e = tsql::errors::syntaxNearKeyword(QStringLiteral("FROM"));
    EXPECT_EQ(e.message().number, 156);
    EXPECT_EQ(e.message().severity, 15);
    EXPECT_EQ(e.message().text, QStringLiteral("Incorrect syntax near the keyword 'FROM'."));
}
