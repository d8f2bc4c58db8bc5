// TFFirmaDB: controls, fixed texts and title, and its screenshot.
#include "foundation/edition.h"
#include "installer/firma_db_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using navirko::TFFirmaDB;

namespace {

template <typename T>
T *control(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

} // namespace

TEST(FirmaDBWindow, LayoutTextsAndTitle)
{
    navirko::SelectEdition(10);
    TFFirmaDB window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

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

    const auto *memo = control<QPlainTextEdit>(window, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->size(), QSize(497, 102));

    const QString folder = QDir::temp().filePath(QStringLiteral("navirko-shots/kurnav"));
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("FFirmaDB.png"))));

    QTest::mouseClick(control<QPushButton>(window, "BitBtn2"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}
