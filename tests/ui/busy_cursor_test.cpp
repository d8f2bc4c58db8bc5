// Busy cursor guard.
#include "ui/busy_cursor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace navirko {
namespace {

TEST(BusyCursorTest, ShownInScopeAndRestoredOnEveryExit)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        try {
            BusyCursor inner;
            throw std::runtime_error("step failed");
        } catch (const std::runtime_error &) {
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr); // the outer guard still holds
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace navirko
