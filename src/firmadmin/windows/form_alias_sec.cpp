// TFormAliasSec and SelectAlias.
#include "firmadmin/windows/form_alias_sec.h"

#include "firmadmin/company/odbc_data_sources.h"
#include "ui/message_box_prompter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace navirko {

TFormAliasSec::TFormAliasSec(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAliasSec"));
    setWindowTitle(QStringLiteral("Alias Seçimi"));
    setFixedSize(418, 368);

    auto *label = new QLabel(QStringLiteral("Aliaslar"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(12, 8, 289, 18);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(12, 28, 289, 297);
    ListBox1->setSortingEnabled(true);

    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(316, 28, 90, 32);
    BitBtn1 = new QPushButton(QStringLiteral("Seç"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(316, 293, 90, 32);
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormAliasSec::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormAliasSec::OpenDataBaseList(const QStringList &names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
}

void TFormAliasSec::BitBtn1Click()
{
    const QListWidgetItem *item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    Secilen = item->text();
    accept();
}

QString SelectAlias(QWidget *parent)
{
    TFormAliasSec FormAliasSec(parent);
    try {
        FormAliasSec.OpenDataBaseList(OdbcDataSourceNames());
    } catch (const std::exception &e) {
        MessageBoxPrompter(parent).error(QString::fromStdString(e.what()));
        return QString();
    }
    return FormAliasSec.exec() == QDialog::Accepted ? FormAliasSec.Secilen : QString();
}

} // namespace navirko
