// KurNav's window: connect to the site's server, create the company registry
// database and save the connection settings.
#pragma once

#include "installer/firma_db_service.h"
#include "ui/message_box_prompter.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace navirko {

class TFFirmaDB : public QWidget
{
    Q_OBJECT

public:
    explicit TFFirmaDB(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void FormShow();
    void btnConnectClick();
    void Btn43Click();
    void BitBtn1Click();

    FirmaDBService::ConnectionFields typedFields() const;
    // Runs a user action under a busy cursor; an error ends it and is shown
    // in a message box with its text.
    void runAction(const std::function<void()> &action);

    QLabel *RxLabel1;
    QLineEdit *editServer;
    QLineEdit *editUser;
    QLineEdit *editPass;
    QPushButton *btnConnect;
    QPlainTextEdit *Memo1;
    QPushButton *Btn43;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    MessageBoxPrompter m_prompter;
    FirmaDBService m_service;
};

} // namespace navirko
