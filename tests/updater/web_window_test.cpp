// The web path of the main window offscreen: the web window with its ticks
// and change notes, the download run with its gauges, the failure question,
// the hand-over to the installation on this machine, and the ways out (Esc,
// the window's close, "&Vazgeç" while a server keeps the check waiting).
#include "web_site.h"
#include "window_driver.h"

#include "updater/windows/aciklama_window.h"
#include "updater/windows/ana_window.h"
#include "updater/windows/web_window.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace navirko::updater {
namespace {

class WebWindowTest : public WebSiteFixture {
protected:
    void SetUp() override
    {
        WebSiteFixture::SetUp();
        installUnrar();
        publish("KELVAMO.rar", storeRar({{"KELVAMO", "new kelvamo"}}));
        publish("KORALDATAGUN.rar", storeRar({{"KORALDATAGUN", "new datagun"}}));
        putModule("KELVAMO", "8.40", storeRar({{"KELVAMO", "old kelvamo"}}));
    }

    // The main window after "&İleri" with the web source.
    TfWeb *openWeb(TfAna &window)
    {
        window.show();
        Click(&window, "bbtnileri");
        return window.webWindow();
    }

    static QStringList Ticked(QWidget *window)
    {
        auto *list = window->findChild<QListWidget *>("cboxModuller");
        QStringList ticked;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ticked.append(list->item(i)->text());
        return ticked;
    }
};

TEST_F(WebWindowTest, DownloadRunStoresAndGoesOnWithTheInstallation)
{
    publishVersions({"KELVAMO=8.48", "KELVAMO_TARIH=14.11.2014", "KORALDATAGUN=2.0", "NAVIRKO=0"});
    publish("versiondetay_KELVAMO.txt", "8.47|Fatura düzeltmesi\r\n8.48|Yeni rapor\r\n");
    TfAna window(services());
    TfWeb *web = openWeb(window);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(web->windowTitle(), "   Web Versiyon Güncellemeleri");
    EXPECT_FALSE(web->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Ticked(web), (QStringList{"Veritabanı Güncelleme Modülü", "Genel Muhasebe Modülü"}));
    for (const char *hidden : {"lblModul", "ggModul", "lblGenel", "ggGenel", "lblAciklama"})
        EXPECT_FALSE(web->findChild<QWidget *>(hidden)->isVisible()) << hidden;
    Shot(web, "web");

    WhenModal("fAciklama", [&](QWidget *details) {
        auto *aciklama = qobject_cast<TfAciklama *>(details);
        EXPECT_EQ(aciklama->treeLines(), (QStringList{"KORALDATAGUN", "KELVAMO", "\t(v8.47) Fatura düzeltmesi",
                                                      "\t(v8.48) Yeni rapor"}));
        Shot(details, "web_detay");
        aciklama->chooseSaveFileName = [&] { return path("notes.txt"); };
        Click(details, "bbtnSakla");
        Click(details, "bbtnKapat");
    });
    Click(web, "bbtnDetay");
    EXPECT_EQ(readFile("notes.txt.txt"), "KORALDATAGUN\r\nKELVAMO\r\n\t(v8.47) Fatura d\xfczeltmesi\r\n\t(v8.48) Yeni rapor\r\n");
    EXPECT_TRUE(server->requests.last().target.endsWith("modul=KELVAMO&version=8.40"));

    WhenModal("fModuller", [&](QWidget *modules) {
        EXPECT_FALSE(web->isVisible());
        EXPECT_FALSE(web->findChild<QPushButton *>("bbtnileri")->isVisibleTo(web));
        EXPECT_FALSE(web->findChild<QPushButton *>("bbtnDetay")->isVisibleTo(web));
        EXPECT_EQ(web->findChild<QLabel *>("lblAciklama")->text(), "Yükleme İşlemi Tamamlandı. İleri Tıklayınız...");
        EXPECT_EQ(web->findChild<QLabel *>("lblModul")->text(), "KELVAMO");
        EXPECT_EQ(web->findChild<QLabel *>("lbltrace")->text(), "...");
        auto *overall = web->findChild<QProgressBar *>("ggGenel");
        EXPECT_EQ(overall->maximum(), 200);
        EXPECT_EQ(overall->value(), 200);
        Shot(web, "web_indirme");
        EXPECT_EQ(Ticked(modules), (QStringList{"Veritabanı Güncelleme Modülü", "Genel Muhasebe Modülü"}));
        WhenModal("fSonuc", [&](QWidget *result) { Click(result, "bbtnGuncelle"); });
        Click(modules, "bbtnileri");
    });
    Click(web, "bbtnileri");

    EXPECT_EQ(tables.rows["KELVAMO"].version, "8.48");
    EXPECT_EQ(tables.rows["KELVAMO"].tarih, QDateTime(QDate(2014, 11, 14), QTime(0, 0)));
    EXPECT_EQ(readFile("KELVAMO"), "new kelvamo");
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    ASSERT_EQ(system->started.size(), 1u) << "the database update module after a web download";
    EXPECT_EQ(system->started[0].second, QStringList{"1"});
    EXPECT_EQ(window.RunMark, -1);
    EXPECT_EQ(MessageTexts(prompter), QStringList{"Güncelleme İşlemi Tamamlandı!"});
}

TEST_F(WebWindowTest, YesAfterASecondAttemptSucceededFindsNothingNewerAndEnds)
{
    publishVersions({"KELVAMO=8.48"});
    server->setFault("KELVAMO.rar", WebTestServer::Fault::CutMidBody, 1);
    TfAna window(services());
    TfWeb *web = openWeb(window);
    ASSERT_NE(web, nullptr);
    prompter.answerNext(Prompter::Answer::Yes);
    Click(web, "bbtnileri");

    EXPECT_EQ(tables.rows["KELVAMO"].version, "8.48");
    EXPECT_EQ(MessageTexts(prompter), (QStringList{"İndirilemeyen modüller mevcut indirilmeye devam edilsinmi?",
                                                   "Herhangi bir güncelleme yok."}));
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.reportLines.last(), "__clear_all");
    EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
    EXPECT_NE(window.webWindow(), web) << "a fresh comparison in a new window";
}

TEST_F(WebWindowTest, NoInstallsWhatWasStored)
{
    publishVersions({"KELVAMO=8.48", "PORVE=1.0"});
    TfAna window(services());
    TfWeb *web = openWeb(window);
    ASSERT_NE(web, nullptr);
    prompter.answerNext(Prompter::Answer::No);
    QStringList ticked;
    WhenModal("fModuller", [&](QWidget *modules) {
        ticked = Ticked(modules);
        WhenModal("fSonuc", [&](QWidget *result) { Click(result, "bbtnGuncelle"); });
        Click(modules, "bbtnileri");
    });
    Click(web, "bbtnileri");

    EXPECT_EQ(prompter.reportLines, (QStringList{"PORVE.tmp modülü indirilemedi",
                                                 "PORVE modülü doğrulanamadı. Lütfen güncellemeyi tekrar çalıştırınız",
                                                 "PORVE.tmp modülü indirilemedi",
                                                 "PORVE modülü doğrulanamadı. Lütfen güncellemeyi tekrar çalıştırınız"}));
    EXPECT_EQ(ticked, QStringList{"Genel Muhasebe Modülü"});
    EXPECT_EQ(readFile("KELVAMO"), "new kelvamo");
    EXPECT_TRUE(system->started.empty());
}

TEST_F(WebWindowTest, NothingToFetchEndsTheProgram)
{
    const struct {
        const char *name;
        bool reachable;
        QStringList messages;
    } cases[] = {
        {"equal versions", true, {"Herhangi bir güncelleme yok."}},
        {"list unreachable", false,
         {"Web Sayfası Bulunamıyor.\rİnternete Bağlı Olduğunuzdan Emin Olunuz..", "Herhangi bir güncelleme yok."}},
    };
    publishVersions({"KELVAMO=8.40"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.messages.clear();
        processControl.endNowCodes.clear();
        SetUpdateServer(c.reachable ? server->address() : "http://127.0.0.1:1");
        TfAna window(services());
        openWeb(window);
        EXPECT_EQ(MessageTexts(prompter), c.messages);
        EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
    }
}

TEST_F(WebWindowTest, SizeProbeFailureLeavesOnlyCancel)
{
    publishVersions({"KELVAMO=8.48"});
    server->setFault("KELVAMO.rar", WebTestServer::Fault::HeadServerError);
    TfAna window(services());
    TfWeb *web = openWeb(window);
    ASSERT_NE(web, nullptr);
    Click(web, "bbtnileri");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Error);
    EXPECT_TRUE(prompter.messages[0].text.contains("500")) << prompter.messages[0].text.toStdString();
    EXPECT_FALSE(web->findChild<QPushButton *>("bbtnileri")->isVisible());
    EXPECT_FALSE(web->findChild<QPushButton *>("bbtnDetay")->isVisible());

    prompter.answerNext(Prompter::Answer::Yes);
    Click(web, "bbtnVazgec");
    EXPECT_EQ(prompter.messages.back().text, "Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?");
    EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
    EXPECT_EQ(tables.rows["KELVAMO"].version, "8.40");
}

TEST_F(WebWindowTest, EscAndTheWindowSystemsCloseAskAsCancelDoes)
{
    publishVersions({"KELVAMO=8.48"});
    TfAna window(services());
    TfWeb *web = openWeb(window);
    ASSERT_NE(web, nullptr);

    prompter.answerNext(Prompter::Answer::No);
    QTest::keyClick(web, Qt::Key_Escape);
    EXPECT_TRUE(web->isVisible()) << "No: the window stays";
    prompter.answerNext(Prompter::Answer::Yes);
    web->close(); // what Alt+F4 sends
    EXPECT_EQ(MessageTexts(prompter),
              QStringList(2, "Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?"));
    EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0}) << "Yes: the program ends";
}

TEST_F(WebWindowTest, AServerThatNeverAnswersCanBeCancelledWhileWaiting)
{
    publishVersions({"KELVAMO=8.48"});
    server->setFault("Versiyonlar.txt", WebTestServer::Fault::Silent);
    TfAna window(services());
    window.show();
    bool offered = false;
    QTimer::singleShot(200, [&] {
        auto *cancel = window.findChild<QPushButton *>("bbtnBekleVazgec");
        offered = cancel->isVisible() && cancel->isEnabled();
        Shot(&window, "ana_bekle_vazgec");
        prompter.answerNext(Prompter::Answer::Yes);
        Click(&window, "bbtnBekleVazgec");
    });
    Click(&window, "bbtnileri"); // returns once the request is cut off

    EXPECT_TRUE(offered);
    EXPECT_EQ(server->count("GET", "Versiyonlar.txt"), 1);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages[0].text, "Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?");
    EXPECT_EQ(processControl.endNowCodes.front(), 0);
}

} // namespace
} // namespace navirko::updater
