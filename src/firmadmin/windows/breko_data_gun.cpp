// TFBrekoDataGun: layout of the update window and the wiring of its controls.
#include "firmadmin/windows/breko_data_gun.h"

#include "schemaupdate/debug_log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace navirko {

namespace {

TFBrekoDataGun *theWindow = nullptr;

const QColor kNavy(0x00, 0x00, 0x80);

QFont pixelFont(const char *family, int pixels, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(role, color);
    widget->setPalette(pal);
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(pixelFont("MS Sans Serif", 11, true));
    setTextColor(button, QPalette::ButtonText, kNavy);
    return button;
}

QCheckBox *addCheckBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QWidget *addPage(QTabWidget *pages, const char *name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, caption);
    return page;
}

const QStringList kInstructions = {
    QStringLiteral("Version Güncellemelerinizi Yapmadan Önce"),
    QStringLiteral("1.Tüm Kullanicilarda açik olan NAVIRKO  ile ilgili programlari kapatin."),
    QStringLiteral("2.Veri tabanlarinizin yedegini alin."),
    QStringLiteral("3.Güncelle Butonuna basin."),
    QStringLiteral("4.Güncelleme bitmeden Güncelleme programini kapatmayin, Bekleyin."),
    QStringLiteral("5.Güncelleme bittiginde program \"BITTI\" Mesaji verecektir."),
    QString(),
    QStringLiteral("NOT : Güncellenen Veri Tabanınızın LOG Dosyası Temizlenecektir."),
};

} // namespace

TFBrekoDataGun::TFBrekoDataGun(QWidget *parent)
    : QWidget(parent)
    , m_prompter(
          this, [this](const QString &line) { Memo1->appendPlainText(line); },
          [this](int position, int maximum) {
              ProgressBar1->setMaximum(maximum);
              ProgressBar1->setValue(position);
          })
    , m_engine(m_prompter)
    , m_run(m_engine)
{
    theWindow = this;
    setObjectName(QStringLiteral("FBrekoDataGun"));
    // Left open and minimised after a creation; the program still ends with its main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("NAVIRKO Güncelleme"));
    setFixedSize(737, 513);
    setFont(pixelFont("MS Sans Serif", 11, false));
    setContextMenuPolicy(Qt::NoContextMenu);

    RxLabel1 = addLabel(this, "RxLabel1", QString(), QRect(0, 4, 737, 26));
    RxLabel1->setAlignment(Qt::AlignCenter);
    RxLabel1->setFont(pixelFont("MS Sans Serif", 19, true));

    Memo5 = new QPlainTextEdit(kInstructions.join(u'\n'), this);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setGeometry(8, 32, 721, 175);
    Memo5->setReadOnly(true);
    Memo5->setFont(pixelFont("Arial", 16, true));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 213, 697, 16);
    ProgressBar1->setRange(0, UpdateReport::Maximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    addLabel(this, "Label1", QStringLiteral("Güncelleme Raporu"), QRect(8, 233, 200, 16));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 250, 721, 137);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 392, 402, 98);
    PageControl1->setFont(pixelFont("MS Sans Serif", 11, true));
    // Narrow tabs, so that the three captions fit side by side.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    QWidget *yeni = addPage(PageControl1, "TabSheet1", QStringLiteral("  Yeni Günceleme  "));
    btn552 = addButton(yeni, "btn552", QStringLiteral("Sürüm 6.5.0 dan  Son Version a Güncelle"), QRect(6, 12, 262, 44));
    BtnIkiEl = addButton(yeni, "BtnIkiEl", QStringLiteral("2.EL İlk Kurulum"), QRect(274, 12, 116, 44));
    QWidget *eski = addPage(PageControl1, "TabSheet2", QStringLiteral("  Eski Günceleme  "));
    Btn43 = addButton(eski, "Btn43", QStringLiteral("Sürüm 5.0 dan  5.5.0 a  Güncelle"), QRect(6, 12, 236, 44));
    BtnOtv = addButton(eski, "BtnOtv", QStringLiteral("ÖTV Formu Güncelle"), QRect(248, 12, 142, 44));
    QWidget *marka = addPage(PageControl1, "TabSheet3", QStringLiteral("Marka/Model Aktar"));
    cxButton1 = addButton(marka, "cxButton1", QStringLiteral("Marka/Model Aktar"), QRect(6, 12, 160, 44));

    addLabel(this, "Label4", QStringLiteral("Seçilen Firmayı Güncelle"), QRect(418, 392, 281, 16));
    FirmaSec = new QComboBox(this);
    FirmaSec->setObjectName(QStringLiteral("FirmaSec"));
    FirmaSec->setGeometry(418, 409, 281, 22);
    FirmaSec->setMaxVisibleItems(8);
    FirmaSec->installEventFilter(this);
    cbKayitGecmis = addCheckBox(this, "cbKayitGecmis", QStringLiteral("Kayıt Geçmişi Tablolarını Aç"),
                                QRect(418, 436, 216, 17));
    cbLogTemizle = addCheckBox(this, "cbLogTemizle", QStringLiteral("Veritabanı Log Dosyasını Temizle"),
                               QRect(418, 454, 216, 17));
    cbPDKSBarkodlu = addCheckBox(this, "cbPDKSBarkodlu", QStringLiteral("PDKS Barkodlu Versiyon"),
                                 QRect(418, 472, 216, 17));

    Label2 = addLabel(this, "Label2", QStringLiteral("."), QRect(638, 436, 94, 24));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(pixelFont("MS Sans Serif", 19, true));
    setTextColor(Label2, QPalette::WindowText, Qt::red);
    BitBtn2 = addButton(this, "BitBtn2", QStringLiteral("&Kapat"), QRect(656, 464, 76, 26));

    auto *StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 494, 737, 19);
    StatusBar1->setSizeGripEnabled(false);
    const int panelWidths[] = {120, 50, 160};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFixedWidth(panelWidths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel);
        StatusPanel3 = panel;
    }

    connect(btn552, &QPushButton::clicked, this, [this] { btn552Click(UpdateSteps::Full); });
    connect(BtnIkiEl, &QPushButton::clicked, this, [this] { btn552Click(UpdateSteps::IkiEl); });
    connect(Btn43, &QPushButton::clicked, this, [this] { btn552Click(UpdateSteps::V43); });
    connect(BtnOtv, &QPushButton::clicked, this, [this] { btn552Click(UpdateSteps::Otv); });
    connect(cxButton1, &QPushButton::clicked, this, &TFBrekoDataGun::cxButton1Click);
    connect(FirmaSec, &QComboBox::currentIndexChanged, this, &TFBrekoDataGun::FirmaSecChanged);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // FormCreate: the trace file starts anew with each program run.
    debugLog(QStringLiteral("FormCreate"), 1);
}

TFBrekoDataGun::~TFBrekoDataGun()
{
    if (theWindow == this)
        theWindow = nullptr;
}

TFBrekoDataGun *FBrekoDataGun()
{
    return theWindow;
}

} // namespace navirko
