// TAboutBox: fixed texts, size and the OK button's initial focus.
#include "firmadmin/windows/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using navirko::TAboutBox;

TEST(AboutBox, TextsAndLayout)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Program Hakkında"));
    EXPECT_EQ(box.size(), QSize(304, 397));
    const auto *name = box.findChild<QLabel *>(QStringLiteral("ProductName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Navirko Oto Otomasyonu"));
    EXPECT_TRUE(name->font().bold() && name->font().italic() && name->font().underline());
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("Version"))->text(),
              QStringLiteral("Sürüm: 4.0  Sürüm Tarihi : 15.12.2001"));
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("imgUrun"))->pixmap().size(), QSize(252, 141));

    const struct {
        const char *name;
        QString text;
    } labels[] = {
        {"lblAdres", QStringLiteral("Adres :")}, {"lblTel", QStringLiteral("Tel :")},
        {"lblFax", QStringLiteral("Fax :")},     {"lblBBS", QStringLiteral("BBS :")},
        {"lblEMail", QStringLiteral("E-Mail :")}, {"lblWEB", QStringLiteral("WEB :")},
    };
    for (const auto &l : labels) {
        SCOPED_TRACE(l.name);
        const auto *label = box.findChild<QLabel *>(QLatin1String(l.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text);
    }
}

TEST(AboutBox, OkHasTheFocusAndEnterCloses)
{
    TAboutBox box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}
