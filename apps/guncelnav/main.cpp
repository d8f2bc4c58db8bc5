// GuncelNAV: the module updater of every workstation.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("  Güncelleme Modülü"));
    window.show();
    return app.exec();
}
