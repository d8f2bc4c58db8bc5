// Main window: start, start-up mode, the run from the main computer through
// the module and result windows, and the close question (staying gives the
// choice back).
#include "updater_fixture.h"
#include "window_driver.h"

#include "foundation/app_context.h"
#include "foundation/file_date_text.h"
#include "updater/module_set.h"
#include "updater/windows/ana_window.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace navirko::updater {
namespace {

class AnaWindowTest : public UpdaterFixture {
protected:
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        writeIni({"ServerAdi=embedded"});
    }
};

TEST_F(AnaWindowTest, OpensWithTheWebChoiceAndAsksBeforeClosing)
{
    writeFile("unrar", "our own tool");
    TfAna window(services());
    window.show();
    EXPECT_EQ(readFile("unrar"), "our own tool");
    EXPECT_EQ(window.windowTitle(), "  Güncelleme Modülü");
    EXPECT_EQ(window.findChild<QLabel *>("LabelVersion")->text(),
              FileDateText(QCoreApplication::applicationFilePath()));
    EXPECT_TRUE(window.findChild<QRadioButton *>("rbWebTerminal")->isChecked());
    EXPECT_FALSE(window.findChild<QRadioButton *>("rbMerkezTerminal")->isEnabled());
    EXPECT_TRUE(window.findChild<QRadioButton *>("rbMerkezTerminal")->isVisible());
    EXPECT_FALSE(window.findChild<QFrame *>("pBekle")->isVisible());
    Shot(&window, "ana");

    prompter.answerNext(Prompter::Answer::No);
    window.close();
    EXPECT_TRUE(window.isVisible());
    prompter.answerNext(Prompter::Answer::Yes);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(MessageTexts(prompter), QStringList(2, "Programdan Çıkmak İstediğinizden Emin misiniz?"));
    EXPECT_EQ(processControl.endRequests, 1);
}

TEST_F(AnaWindowTest, MissingToolSkipsTheRestOfTheStart)
{
    SetCommandLineArguments({"1"});
    TfAna window(services());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Error);
    EXPECT_FALSE(window.startupCheckRan());
    EXPECT_EQ(window.findChild<QLabel *>("LabelVersion")->text(), "14.11.2014");
}

TEST_F(AnaWindowTest, StartupModeWithNothingNewerEndsSilently)
{
    writeFile("unrar", "tool");
    SetCommandLineArguments({" 1 "});
    TfAna window(services());
    EXPECT_TRUE(window.startupCheckRan());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(system->closedClasses.isEmpty());
}

TEST_F(AnaWindowTest, StartupModeClosesDialogsOfModulesAndCancelEndsTheProgram)
{
    writeFile("unrar", "tool");
    putModule("KELVAMO", "8.48", "archive");
    SetCommandLineArguments({"1"});
    WhenModal("fModuller", [this](QWidget *modules) {
        prompter.answerNext(Prompter::Answer::Yes);
        Click(modules, "bbtnVazgec");
        // The test's process control does not end the program: the close
        // question of the main window follows.
        prompter.answerNext(Prompter::Answer::Yes);
        modules->close();
    });
    TfAna window(services());
    EXPECT_EQ(system->closedClasses.mid(0, 2), (QStringList{"TFormFirmaSec", "TPasswordDlg"}));
    EXPECT_EQ(MessageTexts(prompter).first(), "Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?");
    EXPECT_EQ(prompter.messages.front().kind, Prompter::Kind::Warning);
    EXPECT_EQ(processControl.endNowCodes.front(), 0);
}

TEST_F(AnaWindowTest, RunFromTheMainComputerInstallsAndEndsWithoutAQuestion)
{
    installUnrar();
    writeIni({"ServerAdi=embedded", "NAVIRKO=8.48"});
    putModule("KELVAMO", "8.48", storeRar({{"KELVAMO", "new"}}));
    putModule("NAVIRKO", "8.48", storeRar({{"NAVIRKO", "same"}}));
    TfAna window(services());
    window.show();
    window.findChild<QRadioButton *>("rbBayiTerminal")->setChecked(true);

    QStringList ticked;
    WhenModal("fModuller", [&](QWidget *modules) {
        EXPECT_TRUE(window.findChild<QFrame *>("pBekle")->isVisibleTo(&window));
        Shot(&window, "ana_bekle");
        auto *list = modules->findChild<QListWidget *>("cboxModuller");
        EXPECT_FALSE(list->isEnabled());
        EXPECT_EQ(list->count(), 12);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ticked.append(list->item(i)->text());
        EXPECT_EQ(modules->windowTitle(), "  Güncellenen Modüller");
        Shot(modules, "moduller");
        WhenModal("fSonuc", [&](QWidget *result) {
            auto *lines = result->findChild<QListWidget *>("lboxSonuc");
            EXPECT_EQ(lines->count(), 5);
            EXPECT_EQ(lines->item(2)->text(), "Genel Muhasebe Modülü");
            Shot(result, "sonuc");
            Click(result, "bbtnGuncelle");
        });
        Click(modules, "bbtnileri");
    });
    Click(&window, "bbtnileri");

    EXPECT_EQ(ticked, QStringList{"Genel Muhasebe Modülü"});
    EXPECT_EQ(readFile("KELVAMO"), "new");
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    EXPECT_EQ(window.RunMark, -1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(MessageTexts(prompter), QStringList{"Güncelleme İşlemi Tamamlandı!"});
    EXPECT_EQ(processControl.endRequests, 1);
}

TEST_F(AnaWindowTest, ClosingTheModuleWindowAndStayingGivesTheChoiceBack)
{
    writeFile("unrar", "tool");
    putModule("KELVAMO", "8.48", storeRar({{"KELVAMO", "new"}}));
    TfAna window(services());
    window.show();
    window.findChild<QRadioButton *>("rbBayiTerminal")->setChecked(true);
    WhenModal("fModuller", [&](QWidget *modules) {
        prompter.answerNext(Prompter::Answer::No); // "Programdan Çıkmak ...?"
        modules->close();
    });
    Click(&window, "bbtnileri");

    EXPECT_EQ(MessageTexts(prompter), QStringList{"Programdan Çıkmak İstediğinizden Emin misiniz?"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.findChild<QFrame *>("pBekle")->isVisible());
    for (const char *control : {"bbtnileri", "bbtnYardim", "bbtnAyarlar", "rbWebTerminal", "rbBayiTerminal"})
        EXPECT_TRUE(window.findChild<QWidget *>(control)->isEnabled()) << control;
    Shot(&window, "ana_geri");
    EXPECT_TRUE(processControl.endNowCodes.empty());
    EXPECT_EQ(processControl.endRequests, 0);
}

} // namespace
} // namespace navirko::updater
