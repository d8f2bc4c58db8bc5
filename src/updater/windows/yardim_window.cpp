// Help window with its fixed text.
#include "updater/windows/yardim_window.h"

#include "updater/windows/window_look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace navirko::updater {

QStringList YardimMetni()
{
    const QString seven(7, QLatin1Char(' '));
    const QString six(6, QLatin1Char(' '));
    return {
        QStringLiteral("1- Ana Bilgisayardan Güncelle :"),
        seven + QStringLiteral("Yereldeki Ana Bilgisayardaki güncel versiyonlar terminal "),
        seven + QStringLiteral("bilgisayarınıza yüklenir."),
        QString(),
        QStringLiteral("2- Merkez'den Güncelle :"),
        seven + QStringLiteral("Merkez'e bağlı iken bu seçenek vasıtasıyla "),
        seven + QStringLiteral("merkezdeki güncel versiyonlar yereldeki ana bilgisayarınıza "),
        six + QStringLiteral("yüklenir, oradanda terminal bilgisayarıza yüklenir.Güncellenen "),
        six + QStringLiteral("modül sayısına bağlı olarak uzun sürebilir.Lütfen bekleyiniz."),
        QString(),
        QStringLiteral("2- Web'ten Güncelle :"),
        seven + QStringLiteral("Internete bağlı iken bu seçenek vasıtasıyla"),
        seven + QStringLiteral("webteki güncel versiyonlar yereldeki ana bilgisayarınıza"),
        seven + QStringLiteral("yüklenir, oradanda terminal bilgisayarınıza yüklenir."),
    };
}

TfYardim::TfYardim(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fYardim"));
    setWindowTitle(QStringLiteral("Yardım"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *version = new QLabel(QStringLiteral("Versiyon : 2.0"), this);
    version->setObjectName(QStringLiteral("Label1"));
    SetBold(version, "navy");

    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(YardimMetni().join(QLatin1Char('\n')));
    memo->setMinimumSize(470, 250);

    auto *close = new QPushButton(QStringLiteral("&Kapat"), this);
    close->setObjectName(QStringLiteral("bbtnKapat"));
    connect(close, &QPushButton::clicked, this, &TfYardim::bbtnKapatClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(version);
    layout->addWidget(memo, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CenterOnScreen(this);
}

void TfYardim::bbtnKapatClick()
{
    close();
}

} // namespace navirko::updater
