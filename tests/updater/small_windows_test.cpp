// Log, help, details and settings windows driven offscreen.
#include "updater_fixture.h"
#include "window_driver.h"

#include "foundation/codepage1254.h"
#include "updater/module_set.h"
#include "updater/windows/aciklama_window.h"
#include "updater/windows/ayarlar_window.h"
#include "updater/windows/log_window.h"
#include "updater/windows/yardim_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>

namespace navirko::updater {
namespace {

using SmallWindowsTest = UpdaterFixture;

TEST_F(SmallWindowsTest, LogWindowIsCreatedOnceClearedAndHidden)
{
    WriteLog("__clear_all");
    ASSERT_NE(FormLog(), nullptr);
    EXPECT_FALSE(FormLog()->isVisible());
    EXPECT_TRUE(FormLog()->lines().isEmpty());

    WriteLog("VELKARIS modülü tempden çıkartılamadı");
    WriteLog("KUNTO modülü tempden çıkartılamadı");
    TFormLog *log = FormLog();
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), "FormLog");
    EXPECT_EQ(log->lines(), (QStringList{"VELKARIS modülü tempden çıkartılamadı", "KUNTO modülü tempden çıkartılamadı"}));
    Shot(log, "log");

    Click(log, "Button1");
    EXPECT_FALSE(log->isVisible());
    WriteLog("__clear_all");
    EXPECT_EQ(FormLog(), log);
    EXPECT_TRUE(log->lines().isEmpty());
}

TEST_F(SmallWindowsTest, HelpWindowHoldsTheFourteenLines)
{
    QPointer<TfYardim> help = new TfYardim;
    help->show();
    EXPECT_EQ(help->windowTitle(), "Yardım");
    EXPECT_EQ(help->findChild<QLabel *>("Label1")->text(), "Versiyon : 2.0");
    const QStringList lines = help->findChild<QPlainTextEdit *>("Memo1")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[1], "       Yereldeki Ana Bilgisayardaki güncel versiyonlar terminal ");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[7], "      yüklenir, oradanda terminal bilgisayarıza yüklenir.Güncellenen ");
    EXPECT_EQ(lines[8], "      modül sayısına bağlı olarak uzun sürebilir.Lütfen bekleyiniz.");
    EXPECT_EQ(lines[10], "2- Web'ten Güncelle :");
    EXPECT_EQ(lines[13], "       yüklenir, oradanda terminal bilgisayarınıza yüklenir.");
    Shot(help, "yardim");
    Click(help, "bbtnKapat");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

TEST_F(SmallWindowsTest, DetailsAreSavedWithTxtAppendedAndTabIndented)
{
    QPointer<TfAciklama> details = new TfAciklama(prompter);
    QTreeWidgetItem *kelvamo = details->addModule("Genel Muhasebe Modülü 8.48");
    details->addNote(kelvamo, "Fiş listesi hızlandı");
    details->addNote(kelvamo, "Çek raporu düzeltildi");
    details->addModule("PDKS Modülü 2.1");
    details->show();
    EXPECT_EQ(details->windowTitle(), "Versiyon Detayları");
    Shot(details, "aciklama");

    details->chooseSaveFileName = [this] { return path("notes.txt"); };
    Click(details, "bbtnSakla");
    EXPECT_EQ(readFile("notes.txt.txt"), ToCodePage1254("Genel Muhasebe Modülü 8.48\r\n\tFiş listesi hızlandı\r\n"
                                                        "\tÇek raporu düzeltildi\r\nPDKS Modülü 2.1\r\n"));
    details->chooseSaveFileName = [] { return QString(); };
    Click(details, "bbtnSakla");
    details->chooseSaveFileName = [this] { return path("missing/notes"); };
    Click(details, "bbtnSakla");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Error);
    Click(details, "bbtnKapat");
}

TEST_F(SmallWindowsTest, SettingsWindowCleansTheTickedModules)
{
    writeIni({"ServerAdi=embedded", "VELKARIS=1.0", "KELVAMO=1.0"});
    putModule("VELKARIS", "1.0", "a");
    putModule("KELVAMO", "1.0", "a");
    auto *settings = new TfAyarlar(services());
    settings->show();
    EXPECT_EQ(settings->windowTitle(), "Internet Ayarları");
    auto *pages = settings->findChild<QTabWidget *>("PageControl1");
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), "Bakım");
    auto *list = settings->findChild<QListWidget *>("chclbModuller");
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->item(11)->text(), "Devir İşlemleri Modülü");
    auto *where = settings->findChild<QComboBox *>("cboxTemizle");
    EXPECT_EQ(where->currentText(), "Terminal' de");
    EXPECT_EQ(where->count(), 3);
    EXPECT_FALSE(settings->findChild<QPushButton *>("bbtnSakla")->isVisible());
    Shot(settings, "ayarlar");

    Click(settings, "SpeedButton1");
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked);
    Click(settings, "SpeedButton2");
    list->item(2)->setCheckState(Qt::Checked);

    prompter.answerNext(Prompter::Answer::No);
    Click(settings, "BitBtn1");
    EXPECT_EQ(iniValue("VELKARIS"), "1.0");

    where->setCurrentIndex(1);
    prompter.answerNext(Prompter::Answer::Yes);
    Click(settings, "BitBtn1");
    EXPECT_FALSE(tables.rows.contains("VELKARIS"));
    EXPECT_TRUE(tables.rows.contains("KELVAMO"));
    EXPECT_EQ(iniValue("VELKARIS"), "1.0");
    EXPECT_EQ(prompter.messages.back().text, "Silme İşlemi Başarıyla Tamamlandı!");

    tables.failing.insert("VELKARIS");
    prompter.answerNext(Prompter::Answer::Yes);
    Click(settings, "BitBtn1");
    EXPECT_EQ(prompter.messages.back().text, "En Az Bir Modülün Silme İşleminde Hata Oluştu!");

    Click(settings, "BitBtn2");
    EXPECT_EQ(prompter.messages.back().kind, Prompter::Kind::Information);
    EXPECT_EQ(prompter.messages.back().text,
              "Bu İşlem Program Modüllerini Silmez!!\r\rModüller İnternetten İndirilirken Bir Sorunla "
              "Karşılaşılmışsa, \r\rModülleri Tekrar İnternetten İndirmek Amacıyla Kullanılır!!");
    Click(settings, "bbtnKapat");
}

} // namespace
} // namespace navirko::updater
