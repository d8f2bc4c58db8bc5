// KurNav: the site's database installer.
#include "foundation/edition.h"
#include "installer/firma_db_window.h"
#include "ui/screenshot.h"
#include "ui/turkish_language.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    navirko::UseTurkishLanguage(app);
    navirko::SelectEdition(10);
    navirko::TFFirmaDB FFirmaDB;
    FFirmaDB.show();
    navirko::ScreenshotWhenShown(FFirmaDB, QStringLiteral("kurnav"));
    return app.exec();
}
