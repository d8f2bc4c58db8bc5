// TAboutBox: fixed layout of the about box, and ShowAboutBox.
#include "firmadmin/windows/about_box.h"

#include "firmadmin/windows/firm_pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace navirko {

namespace {

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

struct ContactLine {
    const char *labelName;
    const char *valueName;
    const char *label;
    const char *value;
};

const ContactLine kContact[] = {
    {"lblAdres", "lblAdresDeger", "Adres :", "Bağdat Cad. No: 1 Kadıköy İstanbul"},
    {"lblTel", "lblTelDeger", "Tel :", "0 (216) 555 00 00"},
    {"lblFax", "lblFaxDeger", "Fax :", "0 (216) 555 00 01"},
    {"lblBBS", "lblBBSDeger", "BBS :", "0 (216) 555 00 02"},
    {"lblEMail", "lblEMailDeger", "E-Mail :", "destek@navirko.example"},
    {"lblWEB", "lblWEBDeger", "WEB :", "www.navirko.example"},
};

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Program Hakkında"));
    setFixedSize(304, 397);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    auto *icon = addLabel(this, "ProgramIcon", QString(), QRect(14, 12, 32, 32));
    icon->setPixmap(ProgramIconPicture(32));

    auto *name = addLabel(this, "ProductName", QStringLiteral("Navirko Oto Otomasyonu"), QRect(52, 10, 250, 26));
    QFont nameFont(QStringLiteral("Times New Roman"));
    nameFont.setPixelSize(17);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    nameFont.setUnderline(true);
    name->setFont(nameFont);

    addLabel(this, "Version", QStringLiteral("Sürüm: 4.0  Sürüm Tarihi : 15.12.2001"), QRect(56, 40, 240, 18));

    auto *picture = addLabel(this, "imgUrun", QString(), QRect(26, 68, 252, 141));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setPixmap(ProductPicture(QSize(252, 141)));

    int y = 222;
    for (const ContactLine &line : kContact) {
        addLabel(this, line.labelName, QString::fromUtf8(line.label), QRect(16, y, 60, 18));
        addLabel(this, line.valueName, QString::fromUtf8(line.value), QRect(78, y, 216, 18));
        y += 20;
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(114, 358, 75, 25);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ShowAboutBox()
{
    TAboutBox box;
    box.exec();
}

} // namespace navirko
