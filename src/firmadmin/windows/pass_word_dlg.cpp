// TPassWordDlg: layout, keys and the check of the authorisation dialog.
#include "firmadmin/windows/pass_word_dlg.h"

#include "firmadmin/chart/kullanici.h"
#include "foundation/prompter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace navirko {

namespace {

bool isEnter(const QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TPassWordDlg::TPassWordDlg(dataaccess::Connection &company, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_company(company), m_prompter(prompter)
{
    setObjectName(QStringLiteral("PassWordDlg"));
    setWindowTitle(QStringLiteral("ŞİFRE ONAY"));
    setFixedSize(241, 150);

    auto *Label1 = new QLabel(QStringLiteral("Kullanıcı &Adı"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, 217, 16);
    EditADI = new QLineEdit(this);
    EditADI->setObjectName(QStringLiteral("EditADI"));
    EditADI->setGeometry(12, 28, 217, 22);
    EditADI->setMaxLength(32);
    Label1->setBuddy(EditADI);

    auto *Label2 = new QLabel(QStringLiteral("&Kullanıcı Şifresi"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 58, 217, 16);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 76, 217, 22);
    Edit1->setMaxLength(32);
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    Label2->setBuddy(Edit1);

    OKBtn = new QPushButton(QStringLiteral("Tamam"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(38, 112, 83, 28);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Vazgeç"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(129, 112, 83, 28);
    CancelBtn->setAutoDefault(false);

    EditADI->installEventFilter(this);
    Edit1->installEventFilter(this);
    connect(OKBtn, &QPushButton::clicked, this, &TPassWordDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPassWordDlg::Kullanici()
{
    return navirko::Kullanici(m_company, EditADI->text(), Edit1->text());
}

void TPassWordDlg::OKBtnClick()
{
    bool passed = false;
    try {
        passed = Kullanici();
    } catch (const std::exception &e) {
        m_prompter.error(QString::fromStdString(e.what()));
        return;
    }
    if (passed) {
        accept();
        return;
    }
    m_prompter.warning(QStringLiteral("Geçersiz Şifre/Kullanıcı Adı/Yetki, Lütfen Kullanıcı Tanımlarından Hesap "
                                      "Seviyesi Değiştirme iznini veriniz."));
    Edit1->setFocus();
}

void TPassWordDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    EditADI->setFocus();
}

void TPassWordDlg::keyPressEvent(QKeyEvent *e)
{
    if (isEnter(e))
        OKBtnClick();
    else
        QDialog::keyPressEvent(e);
}

bool TPassWordDlg::eventFilter(QObject *watched, QEvent *e)
{
    if ((watched == EditADI || watched == Edit1) && isEnter(e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace navirko
