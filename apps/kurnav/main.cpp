// KurNav: the site's database installer.
#include "foundation/edition.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    navirko::SelectEdition(10);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("NAVIRKO Veritabanı Kurulumu"));
    window.resize(525, 296);
    window.show();
    navirko::ScreenshotWhenShown(window, QStringLiteral("kurnav"));
    return app.exec();
}
