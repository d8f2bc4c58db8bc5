// KurNav's window: connect to the site's server, create the company registry
// database and save the connection settings.
#pragma once

#include <QWidget>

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

    QLabel *RxLabel1;
    QLineEdit *editServer;
    QLineEdit *editUser;
    QLineEdit *editPass;
    QPushButton *btnConnect;
    QPlainTextEdit *Memo1;
    QPushButton *Btn43;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};

} // namespace navirko
