// File date text.
#include "foundation/file_date_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace navirko {
namespace {

TEST(FileDateTextTest, LocaleDateAndTimeAtTwoSecondResolution)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("script.sql");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const struct {
        const char *name;
        QDateTime written;
        QString expected;
    } cases[] = {
        {"odd second rounds down", QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)), "7.03.2024 14:05:08"},
        {"even second", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)), "31.12.1999 23:59:58"},
        {"midnight leaves the time out", QDateTime(QDate(2010, 1, 2), QTime(0, 0, 1)), "2.01.2010"},
        {"before 1980", QDateTime(QDate(1979, 12, 31), QTime(12, 0)), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(file.setFileTime(c.written, QFileDevice::FileModificationTime));
        EXPECT_EQ(FileDateText(path), c.expected);
    }
    QLocale::setDefault(savedLocale);
}

TEST(FileDateTextTest, MissingFileGivesEmptyText)
{
    EXPECT_EQ(FileDateText("/no/such/folder/file.sql"), "");
    EXPECT_EQ(FileDateText(""), "");
}

} // namespace
} // namespace navirko
