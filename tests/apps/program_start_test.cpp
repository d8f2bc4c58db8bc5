// The three programs start offscreen and show their main window.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(ProgramStartTest, EachProgramShowsItsMainWindow)
{
    QTemporaryDir temporary;
    const QString folder = qEnvironmentVariableIsSet("NAVIRKO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("NAVIRKO_SCREENSHOT_DIR")
                               : temporary.path();
    const struct {
        const char *program, *caption;
    } cases[] = {
        {"kurnav", "NAVIRKO Veritabanı Kurulumu"},
        {"firmnav", "Firma İşlemleri"},
        {"guncelnav", "  Güncelleme Modülü"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("NAVIRKO_SCREENSHOT_DIR", folder);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/") + c.program, QStringList());
        ASSERT_TRUE(process.waitForStarted());
        // The program announces the screenshot once its window is shown.
        QByteArray output;
        while (!output.contains("screenshot:") && process.state() == QProcess::Running && process.waitForReadyRead(60000))
            output += process.readAll();
        output += process.readAll();
        process.kill();
        process.waitForFinished();
        ASSERT_TRUE(output.contains("screenshot:")) << output.toStdString();

        const QImage image(folder + "/" + c.program + ".png");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.text("Title"), QString::fromUtf8(c.caption));
    }
}

} // namespace
