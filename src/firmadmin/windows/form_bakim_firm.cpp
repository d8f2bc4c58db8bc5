// TFormBakimFirm: layout of the main window and the wiring of its buttons.
#include "firmadmin/windows/form_bakim_firm.h"

#include "firmadmin/windows/about_box.h"
#include "firmadmin/windows/firm_pictures.h"
#include "foundation/edition.h"
#include "ui/analog_clock.h"
#include "ui/color_button.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace navirko {

namespace {

const QColor kPanelColor(0xC8, 0xD2, 0xDE);
const QColor kButtonColor(0xD8, 0xE0, 0xEA);

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                 const QFont &font, const QColor &color, Qt::Alignment alignment = Qt::AlignHCenter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

QFont pixelFont(const char *family, int pixels, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TColorButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        const QPixmap &picture)
{
    auto *button = new TColorButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setGeometry(geometry);
    button->setColor(kButtonColor);
    button->setAlignment(TColorButton::alBottomRight);
    button->setButtonStyle(TColorButton::bsStretch | TColorButton::bsShowFocus | TColorButton::bsShowKey);
    button->setPicture(picture);
    button->setFont(pixelFont("Tahoma", 11, true));
    return button;
}

} // namespace

TFormBakimFirm::TFormBakimFirm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormBakimFirm"));
    setWindowTitle(QStringLiteral("Firma İşlemleri"));
    setFixedSize(599, 334);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(6, 6, 340, 322);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kPanelColor);
    panel->setPalette(pal);

    const QFont title = pixelFont("Tahoma", 37, true);
    const QString product = QStringLiteral("Navirko Koral");
    addLabel(panel, "lblBaslik1", product, QRect(2, 6, 336, 48), title, Qt::white);
    addLabel(panel, "lblBaslik2", product, QRect(4, 8, 336, 48), title, QColor(0x00, 0x80, 0x80));
    addLabel(panel, "lblAltBaslik", QStringLiteral("Otomasyon Yazılımı"), QRect(2, 58, 336, 20),
             pixelFont("Arial", 15, true), QColor(0x80, 0x80, 0x00));
    lblMarka = addLabel(panel, "lblMarka", QString(), QRect(2, 84, 336, 26), pixelFont("Arial", 21, true),
                        Qt::red);
    const QFont infoFont = pixelFont("Arial", 12, true);
    lblVersiyon = addLabel(panel, "lblVersiyon", QString(), QRect(2, 112, 336, 18), infoFont, Qt::black);
    addLabel(panel, "lblTarih", QStringLiteral("01.01.2014"), QRect(2, 130, 336, 18), infoFont, Qt::black);

    auto *clock = new AnalogClock(panel);
    clock->setObjectName(QStringLiteral("AnalogSaat"));
    clock->setGeometry(115, 152, 110, 110);

    addLabel(panel, "lblYapimci", QStringLiteral("Navirko Yazılım Hizmetleri"), QRect(2, 292, 336, 20),
             pixelFont("Arial", 11, false), QColor(0x30, 0x30, 0x50));

    auto *firmalar = addButton(this, "btnFirmalar", QStringLiteral("Firmalar ve Yeni Firma Kayıt"),
                               QRect(354, 6, 239, 200), CompanyPicture(QSize(239, 200)));
    const QSize smallButton(65, 52);
    addButton(this, "btnYardim", QStringLiteral("&Yardım"), QRect(QPoint(354, 276), smallButton),
              HelpPicture(smallButton));
    auto *kapat = addButton(this, "btnKapat", QStringLiteral("&Kapat"), QRect(QPoint(441, 276), smallButton),
                            ClosePicture(smallButton));
    auto *hakkinda = addButton(this, "btnHakkinda", QStringLiteral("&Hakkında"),
                               QRect(QPoint(528, 276), smallButton), AboutPicture(smallButton));

    connect(firmalar, &QAbstractButton::clicked, this, &TFormBakimFirm::companyListRequested);
    connect(kapat, &QAbstractButton::clicked, this, &QWidget::close);
    connect(hakkinda, &QAbstractButton::clicked, this, [] { ShowAboutBox(); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormBakimFirm::showEvent(QShowEvent *e)
{
    lblMarka->setText(ActiveEdition().Brand);
    lblVersiyon->setText(QStringLiteral("Versiyon : ") + ActiveEdition().Version);
    QWidget::showEvent(e);
}

} // namespace navirko
