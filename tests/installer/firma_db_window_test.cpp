// TFFirmaDB: controls, fixed texts and title, its screenshot, and its buttons
// driven on a site with the embedded server.
#include "site_fixture.h"

#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "installer/windows/firma_db_window.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using navirko::TFFirmaDB;

namespace {

template <typename T>
T *control(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

class FirmaDBWindowTest : public navirko::test::SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QStringList memoLines() const
    {
        const QString text = control<QPlainTextEdit>(window, "Memo1")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }

    void type(const char *edit, const QString &text)
    {
        QLineEdit *line = control<QLineEdit>(window, edit);
        line->clear();
        // keyClicks only knows ASCII keys; Turkish letters go in as key events with their text.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    void click(const char *button) { QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton); }

    // Clicks button and returns the text of the message box it opens (closing it).
    QString clickForMessage(const char *button)
    {
        QString text;
        QTimer::singleShot(0, [&text] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        click(button);
        return text;
    }

    TFFirmaDB window;
};

} // namespace

TEST_F(FirmaDBWindowTest, LayoutTextsAndTitle)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("NAVIRKO Veritabanı Kurulumu"));
    EXPECT_EQ(window.size(), QSize(525, 296));
    ASSERT_NE(control<QLabel>(window, "RxLabel1"), nullptr);
    EXPECT_EQ(control<QLabel>(window, "RxLabel1")->text(), QStringLiteral("NAVIRKO NAVIRKO VERİTABANI KURULUMU"));

    QStringList labels;
    for (const QLabel *label : window.findChildren<QLabel *>())
        labels << label->text();
    for (const char *text : {"Server Adı ", "Kullanıc Adı", "Şifre", "Sonuç Raporu", "06.02.2013"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;

    for (const char *name : {"editServer", "editUser", "editPass"})
        EXPECT_NE(control<QLineEdit>(window, name), nullptr) << name;
    EXPECT_EQ(control<QLineEdit>(window, "editPass")->echoMode(), QLineEdit::Password);

    const struct {
        const char *name;
        QString caption;
    } buttons[] = {
        {"btnConnect", QStringLiteral("Bağlan")},
        {"Btn43", QStringLiteral("Firmalar V.T. Kur")},
        {"BitBtn1", QStringLiteral("Bağlantı Param. Kaydet")},
        {"BitBtn2", QStringLiteral("&Kapat")},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        const auto *button = control<QPushButton>(window, b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), b.caption);
    }
    ASSERT_NE(control<QPlainTextEdit>(window, "Memo1"), nullptr);
    EXPECT_EQ(control<QPlainTextEdit>(window, "Memo1")->size(), QSize(497, 102));
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("Server Bağlantı Parametresi mevcut değil!")});

    qputenv("NAVIRKO_SCREENSHOT_DIR", QDir::temp().filePath(QStringLiteral("navirko-shots/kurnav")).toUtf8());
    EXPECT_NO_THROW(navirko::SaveScreenshot(window, QStringLiteral("FFirmaDB")));
    qunsetenv("NAVIRKO_SCREENSHOT_DIR");

    click("BitBtn2");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FirmaDBWindowTest, ShowFillsTheFieldsFromTheSettingsFile)
{
    navirko::WriteServerSettings(QStringLiteral("SUNUCU\\SQL"), QStringLiteral("NAVIRKO"), QStringLiteral("şifre"));
    window.hide();
    window.show();
    EXPECT_EQ(control<QLineEdit>(window, "editServer")->text(), QStringLiteral("SUNUCU\\SQL"));
    EXPECT_EQ(control<QLineEdit>(window, "editUser")->text(), QStringLiteral("NAVIRKO"));
    EXPECT_EQ(control<QLineEdit>(window, "editPass")->text(), QStringLiteral("şifre"));
}

TEST_F(FirmaDBWindowTest, ButtonsConnectReportAndSaveTheConnectedServer)
{
    control<QPlainTextEdit>(window, "Memo1")->clear();
    click("BitBtn1");
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("Önce Server Bağlantısı yapılmalı!")});

    type("editServer", QStringLiteral("embedded"));
    type("editUser", QStringLiteral("sa"));
    type("editPass", QStringLiteral("yanlis"));
    const QString error = clickForMessage("btnConnect");
    EXPECT_TRUE(error.contains(QStringLiteral("Login failed for user 'sa'"))) << error.toStdString();
    EXPECT_EQ(memoLines().size(), 1);

    type("editPass", QString());
    click("Btn43");
    EXPECT_EQ(memoLines().mid(1), QStringList({QStringLiteral("Server a bağlantı kuruldu."),
                                               QStringLiteral("Firmalar Veritabanı mevcut değil !!!")}));

    type("editServer", QStringLiteral("BASKA"));
    type("editUser", QStringLiteral("NAVIRKO"));
    type("editPass", QStringLiteral("Yeni:sifre"));
    click("BitBtn1");
    EXPECT_EQ(memoLines().last(), QStringLiteral("Server Bağlantı parametresi kaydedildi"));
    QString server;
    navirko::ReadServerSettings(server);
    EXPECT_EQ(server, QStringLiteral("embedded"));
    EXPECT_EQ(navirko::ActiveEdition().SqlUser, QStringLiteral("NAVIRKO"));
    EXPECT_EQ(navirko::ActiveEdition().SqlPassword, QStringLiteral("Yeni:sifre"));
}

TEST_F(FirmaDBWindowTest, CreateButtonBuildsTheRegistryOnTheConnectedServer)
{
    type("editServer", QStringLiteral("embedded"));
    type("editUser", QStringLiteral("sa"));
    click("btnConnect");
    click("Btn43");
    EXPECT_EQ(memoLines().mid(1), QStringList({QStringLiteral("Server a bağlantı kuruldu."),
                                               QStringLiteral("Firmalar Veritabanı mevcut değil !!!"),
                                               QStringLiteral("Server a bağlantı kuruldu."),
                                               QStringLiteral("Firmalar Veritabanı mevcut.")}));
    EXPECT_EQ(column(QStringLiteral("USE FIRMANAV SELECT COUNT(*) FROM sysobjects WHERE xtype = 'U'")),
              QStringList{"13"});
}
