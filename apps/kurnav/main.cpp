// KurNav: the site's database installer.
#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("NAVIRKO Veritabanı Kurulumu"));
    window.show();
    return app.exec();
}
