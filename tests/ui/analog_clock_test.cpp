// AnalogClock: hand angles and hands drawn for the time its source gives.
#include "ui/analog_clock.h"

#include <gtest/gtest.h>

using navirko::AnalogClock;

TEST(AnalogClock, HandAngles)
{
    struct Row {
        const char *name;
        QTime time;
        double hour, minute, second;
    };
    const Row rows[] = {
        {"midnight", QTime(0, 0, 0), 0, 0, 0},
        {"three", QTime(3, 0, 0), 90, 0, 0},
        {"half past six", QTime(6, 30, 0), 195, 180, 0},
        {"afternoon wraps to twelve hours", QTime(15, 0, 30), 90.25, 3, 180},
        {"last second", QTime(23, 59, 59), 359.99166666666667, 359.9, 354},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const AnalogClock::HandAngles a = AnalogClock::handAngles(r.time);
        EXPECT_NEAR(a.hour, r.hour, 1e-9);
        EXPECT_NEAR(a.minute, r.minute, 1e-9);
        EXPECT_NEAR(a.second, r.second, 1e-9);
    }
}

TEST(AnalogClock, DrawsTheTimeOfItsSource)
{
    AnalogClock clock;
    clock.resize(200, 200);
    QTime shown(3, 0, 0);
    clock.setTimeSource([&shown] { return shown; });
    EXPECT_EQ(clock.time(), QTime(3, 0, 0));

    // Halfway along the hour hand's length, right of the centre at three and
    // left of it at nine; the minute hand stays up at twelve.
    const QColor face = clock.grab().toImage().pixelColor(100, 140);
    const QImage atThree = clock.grab().toImage();
    EXPECT_NE(atThree.pixelColor(125, 100), face);
    EXPECT_EQ(atThree.pixelColor(75, 100), face);
    EXPECT_NE(atThree.pixelColor(100, 50), face);

    shown = QTime(9, 0, 0);
    const QImage atNine = clock.grab().toImage();
    EXPECT_EQ(atNine.pixelColor(125, 100), face);
    EXPECT_NE(atNine.pixelColor(75, 100), face);
    EXPECT_NE(atNine.pixelColor(100, 50), face);
}
