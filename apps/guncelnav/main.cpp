// GuncelNAV: the module updater of every workstation.
#include "foundation/app_context.h"
#include "foundation/program_help.h"
#include "ui/screenshot.h"
#include "ui/turkish_language.h"
#include "updater/module_set.h"
#include "updater/sql_module_tables.h"
#include "updater/system_terminal.h"
#include "updater/updater_services.h"
#include "updater/windows/ana_window.h"
#include "updater/windows/updater_prompter.h"

#include <QApplication>

namespace {
const char kAbout[] =
    "Güncelleme Modülü (GuncelNAV): brings the module programs of the site up to date, from\n"
    "the main computer to a workstation or from the web to the main computer.";
} // namespace

int main(int argc, char *argv[])
{
    if (navirko::HelpAsked(argc, argv))
        return navirko::PrintHelp(argc, argv, "guncelnav", kAbout);
    using namespace navirko;
    using namespace navirko::updater;

    QApplication app(argc, argv);
    navirko::UseSiteFolderOption();
    navirko::UseTurkishLanguage(app);
    InitModuleSet(QStringLiteral("OEM"));
    UpdaterPrompter prompter;
    SystemTerminal system;
    UpdaterServices services{prompter, system,
                             [&prompter](const QString &serverName) { return YerelModulTablolari(serverName, prompter); }};

    TfAna fAna(services);
    if (!fAna.startupCheckRan()) {
        fAna.show();
        ScreenshotWhenShown(fAna, QStringLiteral("guncelnav"));
    }
    return app.exec();
}
