// The authorisation dialog before the code-length window: user name and
// password of a RIGHTS user with the right to change account levels.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace dataaccess {
class Connection;
}

namespace navirko {

class Prompter;

class TPassWordDlg : public QDialog
{
    Q_OBJECT

public:
    // company: open on the company database while the dialog lives; the
    // warning goes through prompter.
    TPassWordDlg(dataaccess::Connection &company, Prompter &prompter, QWidget *parent = nullptr);

    // Closes with OK when Kullanici passes, else warns and keeps the dialog
    // open with the focus in the password field.
    void OKBtnClick();
    bool Kullanici();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void keyPressEvent(QKeyEvent *e) override; // FormKeyDown
    bool eventFilter(QObject *watched, QEvent *e) override; // EditADIKeyPress

private:
    dataaccess::Connection &m_company;
    Prompter &m_prompter;
    QLineEdit *EditADI, *Edit1;
    QPushButton *OKBtn, *CancelBtn;
};

} // namespace navirko
