// The alias dialog: the ODBC data sources of the computer, sorted, and the
// choice.
#include "firmadmin/company/odbc_data_sources.h"
#include "firmadmin/windows/form_alias_sec.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>


using navirko::TFormAliasSec;

namespace {

QListWidget *list(const QWidget &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("ListBox1"));
}

QStringList items(const QWidget &dialog)
{
    QStringList result;
    for (int i = 0; i < list(dialog)->count(); ++i)
        result << list(dialog)->item(i)->text();
    return result;
}

} // namespace

TEST(TFormAliasSec, ListsSortedAndIgnoresSecWithoutASelection)
{
    const QString longName(31, u'A');
    TFormAliasSec dialog;
    dialog.OpenDataBaseList({QStringLiteral("ZETA"), longName, QStringLiteral("BETA")});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Alias Seçimi"));
    EXPECT_EQ(items(dialog), (QStringList{longName, "BETA", "ZETA"}));
    navirko::SaveScreenshot(dialog, QStringLiteral("alias_dialog"));

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    list(dialog)->setCurrentRow(0);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Secilen, longName);

    TFormAliasSec empty;
    empty.OpenDataBaseList({});
    EXPECT_TRUE(items(empty).isEmpty());
}

TEST(SelectAlias, ReturnsTheChosenDataSourceOfTheDriverManager)
{
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("odbc.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ZFIRMA]\nDriver=none\n\n[AFIRMA]\nDriver=none\n");
    ini.close();
    qputenv("ODBCINI", ini.fileName().toLocal8Bit());
    qputenv("ODBCSYSINI", folder.path().toLocal8Bit());

    QStringList names;
    try {
        names = navirko::OdbcDataSourceNames();
    } catch (const std::exception &e) {
        GTEST_SKIP() << "no ODBC driver manager: " << e.what();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("AFIRMA")) && names.contains(QStringLiteral("ZFIRMA")))
        << names.join(u',').toStdString();

    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TFormAliasSec *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(items(*dialog).mid(0, 2), (QStringList{"AFIRMA", "ZFIRMA"}));
        list(*dialog)->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
    EXPECT_EQ(navirko::SelectAlias(), QStringLiteral("ZFIRMA"));
    qunsetenv("ODBCINI");
    qunsetenv("ODBCSYSINI");
}
