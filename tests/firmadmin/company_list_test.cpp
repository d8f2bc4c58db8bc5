// The company list: registry connection, rows and filter, search boxes,
// keys and the select / delete actions, on an embedded registry.
#include "company_fixture.h"

#include "firmadmin/company/company_registry.h"
#include "firmadmin/windows/form_fir_kyt_br.h"
#include "firmadmin/windows/open_company_list.h"
#include "support/fake_process_control.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using navirko::TFormFirKytBr;

namespace {

class CompanyListTest : public navirko::test::CompanyFixture {
protected:
    void open(TFormFirKytBr::Mode mode = TFormFirKytBr::Manage)
    {
        ASSERT_TRUE(window.FormOpen(mode));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QTableView *grid() const { return window.findChild<QTableView *>(QStringLiteral("cxGrid1")); }

    // FIRMA_ADI and YILI of every row the grid shows.
    QStringList shown() const
    {
        QStringList result;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            result << grid()->model()->index(row, 0).data().toString() + u'/'
                          + grid()->model()->index(row, 1).data().toString();
        return result;
    }

    QString current() const
    {
        const QModelIndex index = grid()->currentIndex();
        return index.isValid() ? grid()->model()->index(index.row(), 0).data().toString() + u'/'
                                     + grid()->model()->index(index.row(), 1).data().toString()
                               : QString();
    }

    void typeInto(const char *box, const QString &text)
    {
        auto *edit = window.findChild<QLineEdit *>(QLatin1String(box));
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    TFormFirKytBr window{update};
};

} // namespace

TEST_F(CompanyListTest, NoServerNameWarnsAndEndsTheProgram)
{
    QFile::remove(site.filePath(QStringLiteral("Navirko.ini")));
    navirko::FakeProcessControl processControl;
    navirko::CompanyRegistry registry(prompter);
    EXPECT_FALSE(registry.connect());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, navirko::Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Güncelleme yapılmamış yada server tanıtılmamış!"));
    EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
    EXPECT_FALSE(registry.connection().isOpen());
}

TEST_F(CompanyListTest, ShowsRowsSortedHidesMarkedOnesUntilCtrlAltBackspace)
{
    addCompany(QStringLiteral("ZEYTIN"), QStringLiteral("2014"));
    addCompany(QStringLiteral("AKDENIZ"), QStringLiteral("2015"));
    addCompany(QStringLiteral("AKDENIZ"), QStringLiteral("2014"), QStringLiteral(" "));
    addCompany(QStringLiteral("GIZLI"), QStringLiteral("2014"), QStringLiteral("X"));
    open();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("FİRMA KAYITLARI"));
    EXPECT_EQ(window.size(), QSize(768, 486));
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("BitBtnSec"))->isVisible());
    EXPECT_TRUE(grid()->isColumnHidden(4));
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << grid()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Firma Adı", "Yılı", "Alias Adı", "Ünvanı"}));
    EXPECT_EQ(shown(), (QStringList{"AKDENIZ/2014", "AKDENIZ/2015", "ZEYTIN/2014"}));
    EXPECT_EQ(current(), QStringLiteral("AKDENIZ/2014"));
    EXPECT_FALSE(grid()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(grid()->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    navirko::SaveScreenshot(window, QStringLiteral("company_list"));

    QTest::keyClick(grid(), Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown(), (QStringList{"AKDENIZ/2014", "AKDENIZ/2015", "GIZLI/2014", "ZEYTIN/2014"}));
}

TEST_F(CompanyListTest, LongNamesAndAliasesFitTheirColumns)
{
    const struct {
        const char *name, *alias;
    } cases[] = {{"NAROTOMOTIVAS", "NAROTOMOTIVAS2014MS"},
                 {"ÇINAROTOMOTIVTİCAR", "CINAROTOMOTIVTICAR2014"},
                 {"MERMERMAKİNAOTOMOT", "MERMERMAKINAOTOMOT2014"}};
    for (const auto &c : cases) {
        addCompany(QString::fromUtf8(c.name), QStringLiteral("2014"));
        run(QStringLiteral("UPDATE FIRMALAR SET ALIASADI='%1' WHERE YILI='2014' AND ALIASADI LIKE '%2%'")
                .arg(QLatin1String(c.alias), QString::fromUtf8(c.name).left(6)),
            registry());
    }
    open();
    const QFontMetrics metrics = grid()->fontMetrics();
    for (int row = 0; row < grid()->model()->rowCount(); ++row) {
        for (int column : {0, 2}) {
            const QString text = grid()->model()->index(row, column).data().toString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_GE(grid()->columnWidth(column), metrics.horizontalAdvance(text) + 8);
        }
    }
    navirko::SaveScreenshot(window, QStringLiteral("company_list_long_names"));
}

TEST_F(CompanyListTest, EmptyOrAllMarkedRegistryShowsAnEmptyGridAndEditOpensNothing)
{
    addCompany(QStringLiteral("GIZLI"), QStringLiteral("2014"), QStringLiteral("X"));
    open();
    EXPECT_TRUE(shown().isEmpty());
    window.BitBtnDegistirClick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CompanyListTest, SearchBoxesMoveOnlyOnAWholeExactMatch)
{
    for (const char *name : {"ALFA", "BETA", "BETAS"})
        addCompany(QLatin1String(name), QStringLiteral("2014"));
    addCompany(QStringLiteral("GAMA"), QStringLiteral("2015"));
    open();
    const struct {
        const char *name;
        const char *box;
        const char *text;
        const char *expected;
    } cases[] = {
        {"prefix does not move", "EditFirma", "BET", "ALFA/2014"},
        {"whole name moves", "EditFirma", "BETA", "BETA/2014"},
        {"letter case counts", "EditFirma", "beta", "ALFA/2014"},
        {"longer name", "EditFirma", "BETAS", "BETAS/2014"},
        {"year", "EditYil", "2015", "GAMA/2015"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window.findChild<QLineEdit *>(QStringLiteral("EditFirma"))->clear();
        window.findChild<QLineEdit *>(QStringLiteral("EditYil"))->clear();
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(0, 0));
        typeInto(c.box, QLatin1String(c.text));
        EXPECT_EQ(current(), QLatin1String(c.expected));
    }
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("EditFirma"));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(current(), QStringLiteral("GAMA/2015"));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(current(), QStringLiteral("BETAS/2014"));
}

TEST_F(CompanyListTest, ManageModeEnterDoesNothingSelectModeReturnsTheDoubleClickedName)
{
    addCompany(QStringLiteral("ALFA"), QStringLiteral("2014"));
    addCompany(QStringLiteral("BETA"), QStringLiteral("2014"));
    open();
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    window.close();

    QString chosen;
    QTimer::singleShot(0, [] {
        auto *list = qobject_cast<TFormFirKytBr *>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->findChild<QPushButton *>(QStringLiteral("BitBtnSec"))->isVisible());
        auto *view = list->findChild<QTableView *>(QStringLiteral("cxGrid1"));
        const QRect cell = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    });
    chosen = navirko::OpenCompanyList(1, update);
    EXPECT_EQ(chosen, QStringLiteral("BETA"));
}

TEST_F(CompanyListTest, DeleteAsksThenRemovesOnlyTheRegistryRow)
{
    addCompany(QStringLiteral("ALFA"), QStringLiteral("2014"));
    addCompany(QStringLiteral("BETA"), QStringLiteral("2014"));
    open();
    grid()->setCurrentIndex(grid()->model()->index(1, 0));

    const auto answer = [](QMessageBox::StandardButton button, QString *text) {
        QTimer::singleShot(0, [button, text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            *text = box->text();
            box->button(button)->click();
        });
    };
    QString question;
    answer(QMessageBox::No, &question);
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(question, QStringLiteral("Kayıt Silinsin mi?"));
    EXPECT_EQ(shown().size(), 2);

    answer(QMessageBox::Yes, &question);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("BitBtnSil")), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"ALFA/2014"});
    EXPECT_EQ(column(QStringLiteral("SELECT FIRMA_ADI FROM FIRMALAR"), registry()), QStringList{"ALFA"});
}
