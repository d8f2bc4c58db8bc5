// The authorisation dialog and the code length window offscreen: the user
// check, keys, button enabling by SEVIYE, choosing and applying a level.
#include "chart_fixture.h"

#include "firmadmin/chart/kullanici.h"
#include "firmadmin/company/company_registry.h"
#include "firmadmin/windows/form_firm_k_sakla.h"
#include "firmadmin/windows/form_para_muh.h"
#include "firmadmin/windows/pass_word_dlg.h"
#include "ui/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QApplication>
#include <QTest>
#include <QTimer>

using navirko::Prompter;

namespace {

class ChartWindowTest : public navirko::test::ChartFixture {
protected:
    void SetUp() override
    {
        SetUpCompany(true);
        exec(QStringLiteral("INSERT INTO RIGHTS (LOGIN_NAME, USER_NAME, USER_PASS, SUPERVIZOR) VALUES "
                            "('ADMIN', 'ADMINISTRATOR', 'milvard', 'A')"));
        exec(QStringLiteral("INSERT INTO RIGHTS (LOGIN_NAME, USER_NAME, USER_PASS, SUPERVIZOR) VALUES "
                            "('333', 'MUHASEBE', 'defter', 'K')"));
    }

    template <typename T>
    static T *child(const QWidget &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace

TEST_F(ChartWindowTest, KullaniciNeedsTheExactPasswordAndTheRight)
{
    const struct {
        const char *name, *login, *password;
        bool passes;
    } cases[] = {
        {"administrator", "ADMIN", "milvard", true},
        {"password letter case", "ADMIN", "Milvard", false},
        {"password with a trailing blank", "ADMIN", "milvard ", false},
        {"unknown user", "NOBODY", "", false},
        {"user without the right column", "333", "defter", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(navirko::Kullanici(company, QLatin1String(c.login), QLatin1String(c.password)), c.passes);
    }
    exec(QStringLiteral("ALTER TABLE RIGHTS ADD DIGER23 CHAR(1) NULL"));
    EXPECT_FALSE(navirko::Kullanici(company, QStringLiteral("333"), QStringLiteral("defter")));
    exec(QStringLiteral("UPDATE RIGHTS SET DIGER23='Y' WHERE LOGIN_NAME='333'"));
    EXPECT_TRUE(navirko::Kullanici(company, QStringLiteral("333"), QStringLiteral("defter")));
}

TEST_F(ChartWindowTest, DialogWarnsOnAWrongPasswordThenClosesWithOk)
{
    navirko::TPassWordDlg dialog(company, prompter);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *EditADI = child<QLineEdit>(dialog, "EditADI");
    auto *Edit1 = child<QLineEdit>(dialog, "Edit1");
    EXPECT_EQ(Edit1->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(EditADI->hasFocus());

    QTest::keyClicks(EditADI, QStringLiteral("ADMIN"));
    QTest::keyClick(EditADI, Qt::Key_Return);
    EXPECT_TRUE(Edit1->hasFocus());
    QTest::keyClicks(Edit1, QStringLiteral("yanlis"));
    QTest::mouseClick(child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Geçersiz Şifre/Kullanıcı Adı/Yetki, Lütfen Kullanıcı "
                                                        "Tanımlarından Hesap Seviyesi Değiştirme iznini veriniz."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Edit1->hasFocus());
    navirko::SaveScreenshot(dialog, QStringLiteral("TPassWordDlg"));

    Edit1->clear();
    QTest::keyClicks(Edit1, QStringLiteral("milvard"));
    QTest::keyClick(Edit1, Qt::Key_Return); // on to the OK button
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(ChartWindowTest, WindowEnablesLevelsBySeviyeAndAppliesTheChosenCount)
{
    createChart(settings("T", 2, 3, 3, "."));
    const struct {
        const char *seviye;
        bool muavin, tali, detay;
    } cases[] = {{"M", true, false, false}, {"T", true, true, false}, {"D", true, true, true}, {"X", false, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seviye);
        exec(QStringLiteral("UPDATE PARAMETRE SET SEVIYE='%1'").arg(QLatin1String(c.seviye)));
        navirko::TFormParaMuh window(company, prompter);
        window.show();
        EXPECT_EQ(child<QPushButton>(window, "BitBtn1")->isEnabled(), c.muavin);
        EXPECT_EQ(child<QPushButton>(window, "BitBtn2")->isEnabled(), c.tali);
        EXPECT_EQ(child<QPushButton>(window, "BitBtn3")->isEnabled(), c.detay);
    }

    exec(QStringLiteral("UPDATE PARAMETRE SET SEVIYE='T'"));
    navirko::TFormParaMuh window(company, prompter);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *btnUygula = child<QPushButton>(window, "btnUygula");
    auto *EditHane = child<QSpinBox>(window, "EditHane");
    auto *lblHane = child<QLabel>(window, "lblHane");
    EXPECT_FALSE(btnUygula->isEnabled() || EditHane->isEnabled() || lblHane->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(window, "DBRadioSEVIYE_1")->isChecked());

    QTest::mouseClick(child<QPushButton>(window, "BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(lblHane->text(), QStringLiteral("Yeni Tali Hane"));
    EXPECT_EQ(lblHane->property("tag").toInt(), 2);
    EXPECT_EQ(EditHane->value(), 4);
    EXPECT_EQ(EditHane->minimum(), 4);
    EXPECT_EQ(EditHane->maximum(), 10);
    EXPECT_TRUE(btnUygula->isEnabled() && EditHane->isEnabled() && lblHane->isEnabled());
    navirko::SaveScreenshot(window, QStringLiteral("TFormParaMuh"));

    prompter.answerNext(Prompter::Answer::Yes);
    QTest::mouseClick(btnUygula, Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(window, "DBEditTALI_HANE")->text(), QStringLiteral("4"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSPLAN WHERE HKOD='120.01.0001'")), 1);
    EXPECT_FALSE(btnUygula->isEnabled());
}

TEST_F(ChartWindowTest, RecordWindowOpensTheDialogThenTheWindowOnTheCompanyDatabase)
{
    createChart(settings("D", 3, 3, 3, "."));
    addCompany(QStringLiteral("CHART"), QStringLiteral("2026"));
    run(QStringLiteral("UPDATE FIRMALAR SET DATABASE_NAME='%1'").arg(QLatin1String(Database)), registry());
    navirko::CompanyRegistry registryConnection{prompter};
    ASSERT_TRUE(registryConnection.connect());
    navirko::TFormFirmKSakla record(registryConnection, update);
    ASSERT_TRUE(record.FormOpen(QStringLiteral("CHART"), QStringLiteral("2026"), false));

    // Each modal window in turn: the dialog gets the administrator, the
    // code length window shows the company's counts and is closed.
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<navirko::TPassWordDlg *>(modal)) {
            seen << QStringLiteral("dialog");
            dialog->findChild<QLineEdit *>(QStringLiteral("EditADI"))->setText(QStringLiteral("ADMIN"));
            dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("milvard"));
            dialog->OKBtnClick();
        } else if (auto *window = qobject_cast<navirko::TFormParaMuh *>(modal)) {
            seen << window->findChild<QLineEdit *>(QStringLiteral("DBEditMUAVIN_HANE"))->text();
            window->reject();
        }
    });
    poll.start(10);
    record.btnHesapSevClick();
    poll.stop();
    EXPECT_EQ(seen, (QStringList{"dialog", "3"}));
}
