// FirmNav: company administration and schema updates.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Firma İşlemleri"));
    window.show();
    return app.exec();
}
