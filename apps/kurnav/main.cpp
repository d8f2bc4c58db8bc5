// KurNav: the site's database installer.
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/program_help.h"
#include "installer/windows/firma_db_window.h"
#include "ui/screenshot.h"
#include "ui/turkish_language.h"

#include <QApplication>

namespace {
const char kAbout[] =
    "NAVIRKO Veritabanı Kurulumu (KurNav): the site's company registry database, module tables,\n"
    "SQL login and Navirko.ini, on the embedded engine or a SQL Server.";
} // namespace

int main(int argc, char *argv[])
{
    if (navirko::HelpAsked(argc, argv))
        return navirko::PrintHelp(argc, argv, "kurnav", kAbout);
    QApplication app(argc, argv);
    navirko::UseSiteFolderOption();
    navirko::UseTurkishLanguage(app);
    navirko::SelectEdition(10);
    navirko::TFFirmaDB FFirmaDB;
    FFirmaDB.show();
    navirko::ScreenshotWhenShown(FFirmaDB, QStringLiteral("kurnav"));
    return app.exec();
}
