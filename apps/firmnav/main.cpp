// FirmNav: company administration and schema updates.
#include "foundation/edition.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    navirko::SelectEdition(10);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Firma İşlemleri"));
    window.resize(599, 334);
    window.show();
    navirko::ScreenshotWhenShown(window, QStringLiteral("firmnav"));
    return app.exec();
}
