// Screenshots and modal-window clicks for the window tests.
#include "window_driver.h"

#include "ui/screenshot.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace navirko::updater {

void Shot(QWidget *widget, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("NAVIRKO_SCREENSHOT_DIR"))
        qputenv("NAVIRKO_SCREENSHOT_DIR", "/tmp/navirko-shots/updater");
    SaveScreenshot(*widget, name);
}

void WhenModal(const QString &windowName, std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, windowName, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != windowName)
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

void Click(QWidget *window, const QString &buttonName)
{
    auto *button = window->findChild<QAbstractButton *>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace navirko::updater
