// Main window of the updater: start, source choice and the close question.
#include "updater/windows/ana_window.h"

#include "foundation/app_context.h"
#include "foundation/file_date_text.h"
#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "updater/local_server.h"
#include "updater/module_set.h"
#include "updater/terminal_install.h"
#include "updater/terminal_system.h"
#include "updater/unrar_tool.h"
#include "updater/updater_services.h"
#include "updater/web/get_proxy.h"
#include "updater/web/web_client.h"
#include "updater/windows/ayarlar_window.h"
#include "updater/windows/moduller_window.h"
#include "updater/windows/vazgec.h"
#include "updater/windows/web_window.h"
#include "updater/windows/window_look.h"
#include "updater/windows/yardim_window.h"
#include "updater/workstation_installation.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

namespace navirko::updater {
namespace {

QGroupBox *Group(const QString &caption, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    SetBold(group);
    return group;
}

QRadioButton *Radio(const char *name, const QString &text, QWidget *parent)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(name));
    QFont plain = radio->font();
    plain.setBold(false);
    radio->setFont(plain);
    return radio;
}

QPushButton *Button(const char *name, const QString &text, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *button = new QPushButton(parent->style()->standardIcon(icon), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(90);
    return button;
}

} // namespace

TfAna::TfAna(UpdaterServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_http(WebClient::ForPages())
    , m_webUpdate(services, *m_http)
{
    setObjectName(QStringLiteral("fAna"));
    setWindowTitle(QStringLiteral("  Güncelleme Modülü"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *local = Group(QStringLiteral(" Yerel Güncelleme  "), panel);
    m_bayi = Radio("rbBayiTerminal", QStringLiteral("Ana  Bilgisayardan  Güncelle"), local);
    auto *remote = Group(QStringLiteral(" Uzak Güncelleme  "), panel);
    m_merkez = Radio("rbMerkezTerminal", QStringLiteral("Merkez'den Güncelle"), remote);
    m_merkez->setEnabled(false);
    m_web = Radio("rbWebTerminal", QStringLiteral("İnternet'ten  Güncelle"), remote);
    m_web->setChecked(true);
    auto *sources = new QButtonGroup(this);
    sources->addButton(m_bayi);
    sources->addButton(m_merkez);
    sources->addButton(m_web);

    auto *localLayout = new QVBoxLayout(local);
    localLayout->addWidget(m_bayi);
    auto *remoteLayout = new QVBoxLayout(remote);
    remoteLayout->addWidget(m_merkez);
    remoteLayout->addWidget(m_web);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    panelLayout->addWidget(local);
    panelLayout->addWidget(remote);
    panel->setFixedSize(420, 190);

    m_wait = new QFrame(panel);
    m_wait->setObjectName(QStringLiteral("pBekle"));
    m_wait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_wait->setLineWidth(3);
    m_wait->setAutoFillBackground(true);
    QPalette waitPalette = m_wait->palette();
    waitPalette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x6A)); // 7012351 as BGR
    m_wait->setPalette(waitPalette);
    auto *waitText = new QLabel(QStringLiteral("Güncellemeler Kontrol Ediliyor. Lütfen Bekleyiniz..."), m_wait);
    SetBold(waitText, "navy");
    waitText->setAlignment(Qt::AlignCenter);
    waitText->setWordWrap(true);
    m_waitCancel = new QPushButton(QStringLiteral("&Vazgeç"), m_wait);
    m_waitCancel->setObjectName(QStringLiteral("bbtnBekleVazgec"));
    connect(m_waitCancel, &QPushButton::clicked, this, &TfAna::bekleVazgecClick);
    auto *waitLayout = new QVBoxLayout(m_wait);
    waitLayout->addWidget(waitText);
    waitLayout->addWidget(m_waitCancel, 0, Qt::AlignCenter);
    m_wait->setGeometry(10, 45, 400, 100);
    m_wait->hide();

    m_help = Button("bbtnYardim", QStringLiteral("  &Yardım"), QStyle::SP_DialogHelpButton, this);
    m_settings = Button("bbtnAyarlar", QStringLiteral("  &Ayarlar"), QStyle::SP_FileDialogDetailedView, this);
    m_next = Button("bbtnileri", QStringLiteral("&İleri"), QStyle::SP_ArrowRight, this);
    m_next->setLayoutDirection(Qt::RightToLeft); // glyph on the right
    m_next->setDefault(true);
    connect(m_help, &QPushButton::clicked, this, &TfAna::bbtnYardimClick);
    connect(m_settings, &QPushButton::clicked, this, &TfAna::bbtnAyarlarClick);
    connect(m_next, &QPushButton::clicked, this, &TfAna::bbtnileriClick);

    m_version = new QLabel(QStringLiteral("14.11.2014"), this);
    m_version->setObjectName(QStringLiteral("LabelVersion"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_version);
    buttons->addStretch();
    buttons->addWidget(m_help);
    buttons->addWidget(m_settings);
    buttons->addWidget(m_next);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_next, m_help);
    setTabOrder(m_help, m_settings);
    setTabOrder(m_settings, m_bayi);
    m_next->setFocus();
    CenterOnScreen(this);

    FormCreate();
}

TfAna::~TfAna() = default;

void TfAna::FormCreate()
{
    try {
        UnrarYaz(m_services.system.executableSuffix());
    } catch (const std::exception &error) {
        m_services.prompter.error(QString::fromStdString(error.what()));
        return;
    }
    m_version->setText(FileDateText(QCoreApplication::applicationFilePath()));
    if (startupMode()) {
        m_startupCheckRan = true;
        hide();
        BayiSQLToTerminal();
    }
}

bool TfAna::startupMode() const
{
    const QStringList arguments = CommandLineArguments();
    return !arguments.isEmpty() && arguments.first().trimmed() == QLatin1String("1");
}

void TfAna::bbtnileriClick()
{
    secimAcik(false);
    repaint();
    QCoreApplication::processEvents();

    try {
        TerminalInstaller::WorkFolder();
    } catch (const std::exception &error) {
        m_services.prompter.error(QString::fromStdString(error.what()));
        secimAcik(true);
        return;
    }
    if (YerelServerAdiBul(m_services.prompter).isEmpty())
        return; // the program ends
    if (m_bayi->isChecked()) {
        RunMark = 0;
        BayiSQLToTerminal();
    } else if (m_web->isChecked()) {
        RunMark = 2;
        m_http->setProxy(SystemWebProxy());
        WebToBayiSQL(m_webUpdate.start());
    }
}

void TfAna::BayiSQLToTerminal()
{
    WorkstationInstallation installation(m_services);
    if (!installation.open())
        return; // the program ends

    TfModuller modules(m_services, installation, RunMark);
    modules.listele();
    if (startupMode()) {
        if (!installation.anyNewer()) {
            TheProcessControl().endNow(0);
            return;
        }
        const ModuleSetData &set = ModuleSet();
        try {
            m_services.system.ProgramKapat(set.CompanySelectionClass);
            m_services.system.ProgramKapat(set.PasswordDialogClass);
        } catch (const std::exception &error) {
            m_services.prompter.error(QString::fromStdString(error.what()));
            TheProcessControl().endNow(1);
            return;
        }
    }
    hide();
    modules.exec();
    close();
}

void TfAna::WebToBayiSQL(WebUpdate::Step step)
{
    if (m_webUpdate.check() == WebUpdate::Check::NoConnection)
        return; // the program ends

    if (m_webWindow) {
        m_webWindow->hide();
        m_webWindow->deleteLater();
    }
    m_webWindow = new TfWeb(m_services, *this, *m_http);
    m_webWindow->listele();
    if (step != WebUpdate::Step::Offer) {
        TheProcessControl().endNow(0); // after "Herhangi bir güncelleme yok."
        return;
    }
    hide();
    m_webWindow->show();
}

TfWeb *TfAna::webWindow() const
{
    return m_webWindow;
}

void TfAna::bbtnYardimClick()
{
    auto *help = new TfYardim(this);
    help->exec();
}

void TfAna::bbtnAyarlarClick()
{
    auto *settings = new TfAyarlar(m_services, this);
    settings->exec();
}

void TfAna::closeEvent(QCloseEvent *event)
{
    if (RunMark != -1
        && m_services.prompter.confirm(QStringLiteral("Programdan Çıkmak İstediğinizden Emin misiniz?"))
               != Prompter::Answer::Yes) {
        event->ignore();
        if (isHidden()) { // a run hid the window: the user may choose again
            secimAcik(true);
            show();
        }
        return;
    }
    event->accept();
    TheProcessControl().requestEnd();
}

void TfAna::secimAcik(bool open)
{
    for (QWidget *control : {static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_help),
                             static_cast<QWidget *>(m_settings), static_cast<QWidget *>(m_web),
                             static_cast<QWidget *>(m_bayi)})
        control->setEnabled(open);
    m_wait->setVisible(!open);
    m_wait->raise();
    if (open)
        RunMark = 0;
}

void TfAna::bekleVazgecClick()
{
    if (!GuncellemedenVazgec(m_services.prompter))
        return;
    m_http->abort(); // the request waited for returns at once
}

} // namespace navirko::updater
