// The web update through the windows and through navirko, on a fresh site of
// the embedded engine against the loopback update server: the same flow
// fetches the newer module into the main computer's tables and installs it on
// this machine (navirko writing out the archive tool it carries).
#include "web_command_site.h"
#include "window_driver.h"

#include "updater/windows/ana_window.h"
#include "updater/windows/web_window.h"

#include <QFileInfo>

#include <ostream>

namespace navirko::updater {
namespace {

class WebFlowTest;

struct Driver {
    const char *name;
    void (*drive)(WebFlowTest &test);
};

void PrintTo(const Driver &driver, std::ostream *out)
{
    *out << driver.name;
}

class WebFlowTest : public WebCommandSite, public ::testing::WithParamInterface<Driver> {
public:
    // The main window with the web source, "&İleri" of the web window and of
    // the module window, then "&Güncelle" of the result window.
    static void ThroughTheWindows(WebFlowTest &test) { test.throughTheWindows(); }
    // navirko modules web.
    static void ThroughNavirko(WebFlowTest &test)
    {
        const auto [code, output] = test.navirko({"web"});
        EXPECT_EQ(code, 0) << output.toStdString();
    }

private:
    void throughTheWindows()
    {
        installUnrar(); // this test program carries no archive tool to write out, as guncelnav does
        for (const char *variable : {"http_proxy", "HTTP_PROXY"})
            qunsetenv(variable); // the main window reads the system proxy: loopback goes direct
        SetUpdateServer(server->address());
        UpdaterServices siteServices{prompter, *system, [this](const QString &serverName) {
                                         return YerelModulTablolari(serverName, prompter);
                                     }};
        TfAna window(siteServices);
        window.show();
        Click(&window, "bbtnileri");
        TfWeb *web = window.webWindow();
        ASSERT_NE(web, nullptr);
        WhenModal("fModuller", [](QWidget *modules) {
            WhenModal("fSonuc", [](QWidget *result) { Click(result, "bbtnGuncelle"); });
            Click(modules, "bbtnileri");
        });
        Click(web, "bbtnileri");
        EXPECT_EQ(window.RunMark, -1) << "the installation ran to its end";
    }
};

TEST_P(WebFlowTest, FetchesStoresAndInstallsTheNewerModule)
{
    ASSERT_FALSE(QFile::exists(path("unrar"))); // nothing has run here
    insert("KELVAMO", "8.40", QDateTime(QDate(2026, 1, 5), QTime(0, 0)), storeRar({{"KELVAMO", "old kelvamo"}}));
    publish("Versiyonlar.txt", "KELVAMO=8.48\r\nKELVAMO_TARIH=14.11.2014\r\n");
    publish("KELVAMO.rar", storeRar({{"KELVAMO", "new kelvamo"}}));

    GetParam().drive(*this);

    const std::unique_ptr<ModuleTables> tables = open();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->sqlVerModul("KELVAMO"), "8.48");
    EXPECT_EQ(tables->VersiyonBulSQL("KELVAMO").Tarih, QDateTime(QDate(2014, 11, 14), QTime(0, 0)));
    EXPECT_EQ(server->count("GET", "KELVAMO.rar"), 1);
    EXPECT_TRUE(QFileInfo(path("unrar")).isExecutable()) << "the archive tool written out";
    EXPECT_EQ(readFile("KELVAMO"), "new kelvamo");
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
}

INSTANTIATE_TEST_SUITE_P(Drivers, WebFlowTest,
                         ::testing::Values(Driver{"windows", &WebFlowTest::ThroughTheWindows},
                                           Driver{"navirko", &WebFlowTest::ThroughNavirko}),
                         [](const ::testing::TestParamInfo<Driver> &info) { return std::string(info.param.name); });

} // namespace
} // namespace navirko::updater
