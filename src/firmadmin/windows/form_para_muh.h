// The account code length window: the digit counts of PARAMETRE and the
// widening of one level.
#pragma once

#include "firmadmin/chart/account_level_change.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace navirko {

class TFormParaMuh : public QDialog
{
    Q_OBJECT

public:
    // company: open on the company database while the window lives.
    TFormParaMuh(dataaccess::Connection &company, Prompter &prompter, QWidget *parent = nullptr);

    void Table1AfterOpen();
    void BitBtn1Click(AccountLevel level);
    void btnUygulaClick();

protected:
    void showEvent(QShowEvent *e) override; // FormShow
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void openTable1();
    void setEntryEnabled(bool enabled);

    dataaccess::Connection &m_company;
    Prompter &m_prompter;
    LevelSettings Table1;
    QLineEdit *DBEditMUAVIN_HANE, *DBEditTALI_HANE, *DBEditDETAY_HANE;
    QButtonGroup *DBRadioSEVIYE;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *btnUygula;
    QLabel *lblHane;
    QSpinBox *EditHane;
};

// Shows the window modally on the company connection and releases it.
void ShowAccountLevelWindow(dataaccess::Connection &company, Prompter &prompter, QWidget *parent = nullptr);

} // namespace navirko
