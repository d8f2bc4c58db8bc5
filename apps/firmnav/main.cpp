// FirmNav: company administration and schema updates.
#include "firmadmin/windows/breko_data_gun.h"
#include "firmadmin/windows/form_bakim_firm.h"
#include "firmadmin/windows/open_company_list.h"
#include "firmadmin/windows/update_window_host.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/program_help.h"
#include "platform/window_class_processes.h"
#include "ui/screenshot.h"
#include "ui/turkish_language.h"

#include <QApplication>

namespace {
const char kAbout[] =
    "Firma İşlemleri (FirmNav): the company list, new company databases, the chart of accounts\n"
    "and schema updates of the site's companies.";
} // namespace

int main(int argc, char *argv[])
{
    if (navirko::HelpAsked(argc, argv))
        return navirko::PrintHelp(argc, argv, "firmnav", kAbout);
    QApplication app(argc, argv);
    navirko::UseSiteFolderOption();
    navirko::UseTurkishLanguage(app);
    navirko::SelectEdition(10);
    navirko::TFormBakimFirm FormBakimFirm;
    // The update window lives hidden for the whole run.
    navirko::TFBrekoDataGun FBrekoDataGun;
    // A new company's version steps run in the update window.
    navirko::UpdateWindowHost updateHost(FBrekoDataGun);
    // Manage mode; the returned name is of no use here.
    QObject::connect(&FormBakimFirm, &navirko::TFormBakimFirm::companyListRequested,
                     [&updateHost] { navirko::OpenCompanyList(0, updateHost); });
    // Lets the module updater find and end FirmNav before replacing it.
    const navirko::WindowClassAnnouncement announcement(QStringLiteral("TFormBakimFirm"));
    FormBakimFirm.show();
    navirko::ScreenshotWhenShown(FormBakimFirm, QStringLiteral("firmnav"));
    return app.exec();
}
