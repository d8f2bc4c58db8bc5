// Window screenshots: caption bar plus grabbed contents, saved as PNG.
#include "ui/screenshot.h"

#include <QDebug>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace navirko {

QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariableIsSet("NAVIRKO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("NAVIRKO_SCREENSHOT_DIR")
                               : QDir::temp().filePath(QStringLiteral("navirko-screenshots"));
    QDir().mkpath(folder);
    return folder;
}

QString SaveScreenshot(QWidget &window, const QString &name)
{
    const QPixmap contents = window.grab();
    QFont font = window.font();
    font.setBold(true);
    const int barHeight = QFontMetrics(font).height() + 10;

    QImage image(contents.width(), contents.height() + barHeight, QImage::Format_RGB32);
    image.fill(QColor(0, 84, 166));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, image.width() - 16, barHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     window.windowTitle());
    painter.drawPixmap(0, barHeight, contents);
    painter.end();
    image.setText(QStringLiteral("Title"), window.windowTitle());

    const QString path = QDir(ScreenshotFolder()).filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot save screenshot " + path.toStdString());
    return path;
}

void ScreenshotWhenShown(QWidget &window, const QString &name)
{
    if (!qEnvironmentVariableIsSet("NAVIRKO_SCREENSHOT_DIR"))
        return;
    QPointer<QWidget> target(&window);
    QTimer::singleShot(0, &window, [target, name] {
        if (!target)
            return;
        try {
            qInfo().noquote() << "screenshot:" << SaveScreenshot(*target, name);
        } catch (const std::exception &e) {
            qCritical().noquote() << e.what();
        }
    });
}

} // namespace navirko
