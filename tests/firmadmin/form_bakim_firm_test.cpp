// TFormBakimFirm: edition labels, fixed texts and what each button does.
#include "firmadmin/windows/about_box.h"
#include "firmadmin/windows/form_bakim_firm.h"
#include "foundation/edition.h"
#include "ui/analog_clock.h"
#include "ui/color_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using navirko::TAboutBox;
using navirko::TColorButton;
using navirko::TFormBakimFirm;

namespace {

QString labelText(const QWidget &w, const char *name)
{
    const auto *label = w.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

TColorButton *button(const QWidget &w, const char *name)
{
    return w.findChild<TColorButton *>(QLatin1String(name));
}

struct MainWindowFixture : ::testing::Test {
    TFormBakimFirm window;

    void SetUp() override
    {
        navirko::SelectEdition(10);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

TEST_F(MainWindowFixture, ShowsEditionAndFixedTexts)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Firma İşlemleri"));
    EXPECT_EQ(window.size(), QSize(599, 334));
    EXPECT_EQ(labelText(window, "lblMarka"), QStringLiteral("NAVIRKO"));
    EXPECT_EQ(labelText(window, "lblVersiyon"), QStringLiteral("Versiyon : 8.48"));
    EXPECT_EQ(labelText(window, "lblBaslik1"), QStringLiteral("Navirko Koral"));
    EXPECT_EQ(labelText(window, "lblBaslik2"), QStringLiteral("Navirko Koral"));
    EXPECT_EQ(labelText(window, "lblAltBaslik"), QStringLiteral("Otomasyon Yazılımı"));
    EXPECT_EQ(labelText(window, "lblTarih"), QStringLiteral("01.01.2014"));
    EXPECT_NE(window.findChild<navirko::AnalogClock *>(QStringLiteral("AnalogSaat")), nullptr);

    struct Row {
        const char *name;
        QString caption;
        QSize size;
    };
    const Row rows[] = {
        {"btnFirmalar", QStringLiteral("Firmalar ve Yeni Firma Kayıt"), QSize(239, 200)},
        {"btnYardim", QStringLiteral("&Yardım"), QSize(65, 52)},
        {"btnKapat", QStringLiteral("&Kapat"), QSize(65, 52)},
        {"btnHakkinda", QStringLiteral("&Hakkında"), QSize(65, 52)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const TColorButton *b = button(window, r.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), r.caption);
        EXPECT_EQ(b->size(), r.size);
        EXPECT_EQ(b->alignment(), TColorButton::alBottomRight);
        EXPECT_EQ(b->buttonStyle(),
                  TColorButton::bsStretch | TColorButton::bsShowFocus | TColorButton::bsShowKey);
        EXPECT_FALSE(b->picture().isNull());
    }
}

TEST_F(MainWindowFixture, LabelsFollowTheEditionWhenShownAgain)
{
    window.hide();
    navirko::ActiveEdition().Brand = QStringLiteral("MARKA");
    navirko::ActiveEdition().Version = QStringLiteral("9.01");
    window.show();
    EXPECT_EQ(labelText(window, "lblMarka"), QStringLiteral("MARKA"));
    EXPECT_EQ(labelText(window, "lblVersiyon"), QStringLiteral("Versiyon : 9.01"));
}

TEST_F(MainWindowFixture, CompanyButtonAsksForTheListAndHelpDoesNothing)
{
    QSignalSpy listRequests(&window, &TFormBakimFirm::companyListRequested);
    button(window, "btnYardim")->click();
    EXPECT_EQ(listRequests.count(), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    button(window, "btnFirmalar")->click();
    EXPECT_EQ(listRequests.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowFixture, KapatClosesTheWindowAndAltKToo)
{
    button(window, "btnKapat")->click();
    EXPECT_FALSE(window.isVisible());

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowFixture, EachAboutClickOpensANewModalBox)
{
    QList<QString> titles;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        QTimer::singleShot(0, [&titles] {
            auto *box = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no modal about box";
                return;
            }
            titles << box->windowTitle();
            box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        });
        button(window, "btnHakkinda")->click();
        EXPECT_EQ(titles.size(), opening + 1);
        EXPECT_TRUE(window.findChildren<TAboutBox *>().isEmpty());
        bool boxLeft = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            boxLeft |= qobject_cast<TAboutBox *>(w) != nullptr;
        EXPECT_FALSE(boxLeft);
    }
}

TEST_F(MainWindowFixture, AboutBoxClosedWithEnterStaysClosed)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TColorButton *about = button(window, "btnHakkinda");
    about->setFocus();
    int openings = 0;
    // The first box gets Enter down and closes; the key's release then reaches
    // the main window's focused button. A box opened again is closed plainly.
    std::function<void()> handleBox = [&] {
        auto *box = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (++openings > 1) {
            box->reject();
            return;
        }
        QTest::keyPress(box->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::Key_Return);
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, handleBox);
            QTest::keyRelease(about, Qt::Key_Return);
        });
    };
    QTest::keyPress(about, Qt::Key_Return);
    QTimer::singleShot(0, handleBox);
    QTest::keyRelease(about, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(openings, 1);
}
