// GuncelNAV: the module updater of every workstation.
#include "ui/screenshot.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("  Güncelleme Modülü"));
    window.resize(460, 300);
    window.show();
    navirko::ScreenshotWhenShown(window, QStringLiteral("guncelnav"));
    return app.exec();
}
