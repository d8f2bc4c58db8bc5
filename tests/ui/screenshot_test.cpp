// Window screenshots.
#include "ui/screenshot.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace navirko {
namespace {

TEST(ScreenshotTest, SavesTitleBarAndContentsIntoTheChosenFolder)
{
    QTemporaryDir dir;
    qputenv("NAVIRKO_SCREENSHOT_DIR", dir.filePath("shots").toUtf8());
    QLabel window("İçerik");
    window.setWindowTitle("  Güncelleme Modülü");
    window.resize(200, 80);

    const QString path = SaveScreenshot(window, "label");
    qunsetenv("NAVIRKO_SCREENSHOT_DIR");

    EXPECT_EQ(path, dir.filePath("shots/label.png"));
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 200);
    EXPECT_GT(image.height(), 80);
    EXPECT_EQ(image.text("Title"), "  Güncelleme Modülü");
}

TEST(ScreenshotTest, UnwritableFolderNamesTheFile)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("file");
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("NAVIRKO_SCREENSHOT_DIR", blocker.toUtf8()); // a file, not a folder
    QLabel window;
    try {
        SaveScreenshot(window, "x");
        ADD_FAILURE() << "saved";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find((blocker + "/x.png").toStdString()), std::string::npos) << e.what();
    }
    qunsetenv("NAVIRKO_SCREENSHOT_DIR");
}

} // namespace
} // namespace navirko
