// The update window driven offscreen on an embedded site: texts and layout,
// the run buttons with and without a chosen company, the automatic run and
// the fatal start conditions.
#include "firmadmin/windows/breko_data_gun.h"
#include "schemaupdate/update_site.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace navirko::test {

namespace {

// Answers every message box the window opens with its first button and
// keeps the texts.
class MessageAnswerer {
public:
    MessageAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->buttons().value(0)->click();
            }
        });
        m_timer.start(5);
    }

    QStringList texts;

private:
    QTimer m_timer;
};

class BrekoDataGunWindow : public UpdateSite {
protected:
    void TearDown() override
    {
        SetCommandLineArguments({});
        UpdateSite::TearDown();
    }

    template <typename T>
    T *child(const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    void showWindow()
    {
        window = std::make_unique<TFBrekoDataGun>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QStringList report() { return child<QPlainTextEdit>("Memo1")->toPlainText().split(u'\n'); }
    QStringList preparedDatabases()
    {
        QStringList databases;
        for (const QString &line : report())
            if (line.endsWith(QStringLiteral(" Adlı Database Güncelleme için hazırlanıyor.")))
                databases << line.section(u' ', 0, 0);
        return databases;
    }

    MessageAnswerer answerer;
    std::unique_ptr<TFBrekoDataGun> window;
};

// Two registered companies whose databases hold only GUNCEL.
class BrekoDataGunTest : public BrekoDataGunWindow {
protected:
    void SetUp() override
    {
        UpdateSite::SetUp();
        registerTwoCompanies();
        for (const char *database : {"ALFA2023", "BETA2024"})
            makeCompany(QString::fromLatin1(database),
                        {QStringLiteral("CREATE TABLE GUNCEL (ID tinyint NOT NULL PRIMARY KEY, STATU tinyint NOT NULL)")});
    }
};

// A company made by the real installation and creation: the full update's
// steps have every table they work on.
class BrekoDataGunCreatedSiteTest : public BrekoDataGunWindow {
protected:
    void SetUp() override { SetUpCreatedSite(); }
};

} // namespace

TEST_F(BrekoDataGunTest, ShowsItsTextsAndTheCompanies)
{
    showWindow();
    EXPECT_EQ(FBrekoDataGun(), window.get());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("NAVIRKO Güncelleme"));
    EXPECT_EQ(window->size(), QSize(737, 513));
    EXPECT_EQ(child<QLabel>("RxLabel1")->text(), QStringLiteral("NAVIRKO VERİTABANI GÜNCELLEME 8.48"));
    EXPECT_EQ(child<QPlainTextEdit>("Memo5")->toPlainText().split(u'\n'),
              (QStringList{"Version Güncellemelerinizi Yapmadan Önce",
                           "1.Tüm Kullanicilarda açik olan NAVIRKO  ile ilgili programlari kapatin.",
                           "2.Veri tabanlarinizin yedegini alin.", "3.Güncelle Butonuna basin.",
                           "4.Güncelleme bitmeden Güncelleme programini kapatmayin, Bekleyin.",
                           "5.Güncelleme bittiginde program \"BITTI\" Mesaji verecektir.", "",
                           "NOT : Güncellenen Veri Tabanınızın LOG Dosyası Temizlenecektir."}));
    EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral("Güncelleme Raporu"));
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("Seçilen Firmayı Güncelle"));
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("."));
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->maximum(), 150);

    const auto *pages = child<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("  Yeni Günceleme  "));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("  Eski Günceleme  "));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("Marka/Model Aktar"));
    const struct {
        const char *name;
        QString caption;
    } buttons[] = {
        {"btn552", "Sürüm 6.5.0 dan  Son Version a Güncelle"}, {"BtnIkiEl", "2.EL İlk Kurulum"},
        {"Btn43", "Sürüm 5.0 dan  5.5.0 a  Güncelle"},        {"BtnOtv", "ÖTV Formu Güncelle"},
        {"cxButton1", "Marka/Model Aktar"},                     {"BitBtn2", "&Kapat"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(child<QPushButton>(b.name), nullptr);
        EXPECT_EQ(child<QPushButton>(b.name)->text(), b.caption);
    }
    const struct {
        const char *name;
        QString caption;
    } boxes[] = {
        {"cbKayitGecmis", "Kayıt Geçmişi Tablolarını Aç"},
        {"cbLogTemizle", "Veritabanı Log Dosyasını Temizle"},
        {"cbPDKSBarkodlu", "PDKS Barkodlu Versiyon"},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(child<QCheckBox>(b.name)->text(), b.caption);
        EXPECT_FALSE(child<QCheckBox>(b.name)->isChecked());
    }

    auto *FirmaSec = child<QComboBox>("FirmaSec");
    EXPECT_EQ(FirmaSec->currentText(), QString());
    ASSERT_EQ(FirmaSec->count(), 2);
    EXPECT_EQ(FirmaSec->itemText(0), QStringLiteral("ALFA23"));
    EXPECT_EQ(FirmaSec->itemText(1), QStringLiteral("BETA24"));
    EXPECT_FALSE(child<QLabel>("StatusPanel3")->text().isEmpty());
    EXPECT_TRUE(answerer.texts.isEmpty());
    EXPECT_TRUE(preparedDatabases().isEmpty()) << "nothing runs until a button is pressed";

    SaveScreenshot(*window, QStringLiteral("FBrekoDataGun"));
}

TEST_F(BrekoDataGunTest, ChosenCompanyAloneThenAllAfterDelete)
{
    showWindow();
    auto *FirmaSec = child<QComboBox>("FirmaSec");
    FirmaSec->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>("btn552"), Qt::LeftButton);
    EXPECT_EQ(preparedDatabases(), QStringList{QStringLiteral("BETA2024")});
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("BİTTİ"));
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->value(), 150);
    SaveScreenshot(*window, QStringLiteral("FBrekoDataGun-run"));

    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        SCOPED_TRACE(key);
        FirmaSec->setCurrentIndex(0);
        QTest::keyClick(FirmaSec, key);
        EXPECT_EQ(FirmaSec->currentText(), QString());
    }
    child<QPlainTextEdit>("Memo1")->clear();
    child<QPushButton>("Btn43")->click();
    EXPECT_EQ(preparedDatabases(), (QStringList{QStringLiteral("ALFA2023"), QStringLiteral("BETA2024")}));
}

TEST_F(BrekoDataGunCreatedSiteTest, ArgumentOneRunsTheFullUpdateWhenShownAndClosesOnActivation)
{
    run(kCompany, QStringLiteral("DELETE FROM GUNCEL WHERE ID=100"));
    SetCommandLineArguments({QStringLiteral("1")});
    window = std::make_unique<TFBrekoDataGun>();
    window->show();
    EXPECT_EQ(preparedDatabases(), QStringList{kCompany});
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("BİTTİ"));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=100")), QStringLiteral("50"));

    // Activated once shown: the completion message, then the window closes.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 60000);
    EXPECT_EQ(answerer.texts, QStringList{QStringLiteral("Veritabanı Güncellemesi Tamamlandı")});
    EXPECT_FALSE(window->engine().DatabaseFirma.isOpen());
}

TEST_F(BrekoDataGunTest, WithoutServerTheProgramEndsAtOnce)
{
    WriteServerSettings(QString(), QStringLiteral("sa"), QString());
    showWindow();
    EXPECT_EQ(processControl.endNowCodes.size(), 1u);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].startsWith(QStringLiteral("Server ayarları bulunamadı!.")));
}

TEST_F(BrekoDataGunTest, ImportWantsAChosenCompany)
{
    showWindow();
    child<QPushButton>("cxButton1")->click();
    EXPECT_EQ(answerer.texts, QStringList{QStringLiteral("Lütfen ilk önce firma seçiniz..")});
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("."));

    // With a company chosen and the question answered Yes; the company has
    // none of the tables, so every batch reports its failure.
    child<QComboBox>("FirmaSec")->setCurrentIndex(0);
    child<QPushButton>("cxButton1")->click();
    EXPECT_EQ(answerer.texts.value(1),
              QStringLiteral("Marka ve model kayıtları aktarılacaktır. Devam etmek istiyor musunuz?"));
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("AKTARIM BİTTİ"));
    EXPECT_TRUE(report().value(0).startsWith(QStringLiteral("Hata : "))) << report().value(0).toStdString();
}

// Left minimised after a creation, the window does not keep the program
// running once its main window is closed.
TEST_F(BrekoDataGunTest, TheProgramEndsWithItsMainWindow)
{
    QWidget mainWindow;
    mainWindow.show();
    showWindow();
    window->showMinimized();
    // The program's event loop ends by itself once the main window closes;
    // the guard ends it with 1 otherwise.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer::singleShot(5000, &mainWindow, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace navirko::test
