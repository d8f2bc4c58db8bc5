// The company record window offscreen: new and existing rows, the derived
// database name, the hidden Ctrl+Alt+S, and a company created through the
// list and the record window.
#include "company_fixture.h"

#include "firmadmin/company/company_registry.h"
#include "firmadmin/windows/breko_data_gun.h"
#include "firmadmin/windows/form_fir_kyt_br.h"
#include "firmadmin/windows/form_firm_k_sakla.h"
#include "firmadmin/windows/open_company_list.h"
#include "firmadmin/windows/update_window_host.h"
#include "ui/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using navirko::TFormFirmKSakla;

namespace {

QLineEdit *edit(const QWidget &window, const char *name)
{
    return window.findChild<QLineEdit *>(QLatin1String(name));
}

// keyClicks only knows ASCII keys; Turkish letters go in as key events with their text.
void type(QLineEdit *line, const QString &text)
{
    line->setFocus();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

class CompanyRecordWindowTest : public navirko::test::CompanyFixture {
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        ASSERT_TRUE(registryConnection.connect());
    }

    navirko::CompanyRegistry registryConnection{prompter};
};

} // namespace

TEST_F(CompanyRecordWindowTest, NewRecordShowsPresetsAndDerivesTheDatabaseName)
{
    addCompany(QStringLiteral("ESKI"), QStringLiteral("2013"), QString(), QStringLiteral("34001"));
    TFormFirmKSakla window(registryConnection, update);
    ASSERT_TRUE(window.FormOpen(QString(), QString(), true));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Yeni Firma Kayıt"));
    EXPECT_EQ(window.size(), QSize(765, 498));
    EXPECT_EQ(edit(window, "EditServer")->text(), QStringLiteral("embedded"));
    EXPECT_EQ(edit(window, "EditFIRMA_ID")->text(), QStringLiteral("34001"));
    EXPECT_EQ(edit(window, "EditMUAVIN_HANE")->text(), QStringLiteral("3"));
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("RadioSEVIYE_0"))->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("RadioAYRAC_0"))->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("RadioALFADURUM_0"))->isChecked());
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("btnHesapPlan"))->isEnabled());
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("ProgressBar1"))->isVisible());

    type(edit(window, "EditFIRMA_ADI"), QStringLiteral("Güneş-2"));
    edit(window, "EditYILI")->setFocus();
    QTest::keyClicks(edit(window, "EditYILI"), QStringLiteral("2015"));
    EXPECT_EQ(edit(window, "EditYILI")->text(), QStringLiteral("2015"));
    EXPECT_EQ(edit(window, "EditDATABASE_NAME")->text(), QStringLiteral("GUNES22015"));
    EXPECT_TRUE(edit(window, "EditDATABASE_NAME")->isReadOnly());
    // The longest database names the aliases give are shown whole.
    const QLineEdit *database = edit(window, "EditDATABASE_NAME");
    EXPECT_GE(database->width(), database->fontMetrics().horizontalAdvance(QStringLiteral("NAROTOMOTIVASANAYI2014")) + 8);
    navirko::SaveScreenshot(window, QStringLiteral("company_record_new"));

    // A hand-typed name lasts until the name or year changes again.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(edit(window, "EditDATABASE_NAME")->isReadOnly());
    edit(window, "EditDATABASE_NAME")->setText(QStringLiteral("ELLE"));
    type(edit(window, "EditFIRMA_ADI"), QStringLiteral("x"));
    EXPECT_EQ(edit(window, "EditDATABASE_NAME")->text(), QStringLiteral("GUNES2X2015"));
}

TEST_F(CompanyRecordWindowTest, ExistingRecordIsEditedWithNameAndYearReadOnly)
{
    addCompany(QStringLiteral("MEVCUT"), QStringLiteral("2014"));
    TFormFirmKSakla window(registryConnection, update);
    ASSERT_TRUE(window.FormOpen(QStringLiteral("MEVCUT"), QStringLiteral("2014"), false));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Firma Kayıt"));
    EXPECT_TRUE(edit(window, "EditFIRMA_ADI")->isReadOnly());
    EXPECT_TRUE(edit(window, "EditYILI")->isReadOnly());
    EXPECT_EQ(edit(window, "EditUNVANI")->text(), QStringLiteral("MEVCUT Ltd."));
    EXPECT_TRUE(window.findChild<QPushButton *>(QStringLiteral("btnHesapPlan"))->isEnabled());
    navirko::SaveScreenshot(window, QStringLiteral("company_record_existing"));

    TFormFirmKSakla missing(registryConnection, update);
    EXPECT_FALSE(missing.FormOpen(QStringLiteral("YOK"), QStringLiteral("2014"), false));
}

TEST_F(CompanyRecordWindowTest, NewCompanyThroughTheListAndRecordWindowsAppearsInTheGrid)
{
    navirko::TFBrekoDataGun updateWindow;
    navirko::UpdateWindowHost updateHost(updateWindow);
    QString shownAfterwards;
    QTimer::singleShot(0, [&] {
        auto *list = qobject_cast<navirko::TFormFirKytBr *>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        QTimer::singleShot(0, [&] {
            auto *record = qobject_cast<TFormFirmKSakla *>(QApplication::activeModalWidget());
            ASSERT_NE(record, nullptr);
            QObject::connect(record->findChild<QProgressBar *>(QStringLiteral("ProgressBar1")),
                             &QProgressBar::valueChanged, record, [&, record](int value) {
                                 if (value == 3)
                                     navirko::SaveScreenshot(*record, QStringLiteral("company_record_creating"));
                             });
            type(edit(*record, "EditFIRMA_ADI"), QStringLiteral("Çınar Oto"));
            edit(*record, "EditYILI")->setFocus();
            QTest::keyClicks(edit(*record, "EditYILI"), QStringLiteral("2014"));
            QTest::mouseClick(record->findChild<QPushButton *>(QStringLiteral("BitBtnKaydet")), Qt::LeftButton);
        });
        QTest::keyClick(list->findChild<QTableView *>(QStringLiteral("cxGrid1")), Qt::Key_Insert);
        auto *grid = list->findChild<QTableView *>(QStringLiteral("cxGrid1"));
        shownAfterwards = grid->currentIndex().data().toString();
        list->reject();
    });
    EXPECT_EQ(navirko::OpenCompanyList(0, updateHost), QString());
    EXPECT_EQ(shownAfterwards, QStringLiteral("ÇınarOto"));
    EXPECT_EQ(column(QStringLiteral("SELECT ALIASADI FROM FIRMALAR"), registry()), QStringList{"CINAROTO2014MS"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ILCE"), QStringLiteral("CINAROTO2014")).at(0).value(0), 972);
    EXPECT_TRUE(updateWindow.isMinimized());
    // The version steps ran on the new database: they leave the schema level in GUNCEL.
    EXPECT_EQ(rows(QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=100"), QStringLiteral("CINAROTO2014")).size(), 1u);
}
