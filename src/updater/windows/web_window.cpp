// Web window: newer modules, change notes, and the download run.
#include "updater/windows/web_window.h"

#include "foundation/prompter.h"
#include "ui/busy_cursor.h"
#include "updater/module_set.h"
#include "updater/updater_services.h"
#include "updater/web/change_notes.h"
#include "updater/web/web_client.h"
#include "updater/web/web_download.h"
#include "updater/web/web_update.h"
#include "updater/windows/aciklama_window.h"
#include "updater/windows/ana_window.h"
#include "updater/windows/module_check_list.h"
#include "updater/windows/vazgec.h"
#include "updater/windows/window_look.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <exception>

namespace navirko::updater {
namespace {

QProgressBar *Gauge(const char *name, const QColor &colour, QWidget *parent)
{
    auto *gauge = new QProgressBar(parent);
    gauge->setObjectName(QLatin1String(name));
    gauge->setTextVisible(false);
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, colour);
    gauge->setPalette(palette);
    gauge->hide();
    return gauge;
}

QPushButton *Button(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TfWeb::TfWeb(UpdaterServices &services, TfAna &ana, WebClient &http)
    : QDialog(&ana, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_ana(ana)
    , m_http(http)
{
    setObjectName(QStringLiteral("fWeb"));
    setWindowTitle(QStringLiteral("   Web Versiyon Güncellemeleri"));

    const ModuleCheckList modules = CreateModuleCheckList(this);
    m_list = modules.list;

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblAciklama"));
    SetBold(m_status, "blue");
    m_status->hide();
    m_trace = new QLabel(QStringLiteral("."), this);
    m_trace->setObjectName(QStringLiteral("lbltrace"));

    m_module = new QLabel(this);
    m_module->setObjectName(QStringLiteral("lblModul"));
    SetBold(m_module);
    m_module->hide();
    m_moduleGauge = Gauge("ggModul", Qt::blue, this);
    m_overallLabel = new QLabel(QStringLiteral("Genel Durum :"), this);
    m_overallLabel->setObjectName(QStringLiteral("lblGenel"));
    SetBold(m_overallLabel);
    m_overallLabel->hide();
    m_overallGauge = Gauge("ggGenel", QColor(0, 0, 0x80), this);

    m_details = Button("bbtnDetay", QStringLiteral("&Detaylar"), this);
    m_cancel = Button("bbtnVazgec", QStringLiteral("&Vazgeç"), this);
    m_next = Button("bbtnileri", QStringLiteral("&İleri"), this);
    m_next->setDefault(true);
    connect(m_details, &QPushButton::clicked, this, &TfWeb::bbtnDetayClick);
    connect(m_cancel, &QPushButton::clicked, this, &TfWeb::bbtnVazgecClick);
    connect(m_next, &QPushButton::clicked, this, &TfWeb::bbtnileriClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_details);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_next); // hidden during the run: "&Vazgeç" then takes its place
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(modules.caption);
    layout->addWidget(modules.scroll);
    layout->addWidget(m_status);
    layout->addWidget(m_module);
    layout->addWidget(m_moduleGauge);
    layout->addWidget(m_overallLabel);
    layout->addWidget(m_overallGauge);
    layout->addWidget(m_trace);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CenterOnScreen(this);
}

void TfWeb::listele()
{
    FillModuleCheckList(m_list);
}

void TfWeb::showEvent(QShowEvent *event)
{
    setGauge(m_moduleGauge, 0, 100);
    setGauge(m_overallGauge, 0, 100);
    QDialog::showEvent(event);
}

void TfWeb::setGauge(QProgressBar *gauge, qint64 position, qint64 maximum)
{
    while (maximum > INT_MAX) { // the gauge counts in int
        maximum /= 1024;
        position /= 1024;
    }
    gauge->setMaximum(int(maximum));
    gauge->setValue(int(qBound<qint64>(0, position, maximum)));
}

void TfWeb::bbtnileriClick()
{
    for (QWidget *shown : {static_cast<QWidget *>(m_module), static_cast<QWidget *>(m_overallLabel),
                           static_cast<QWidget *>(m_moduleGauge), static_cast<QWidget *>(m_overallGauge),
                           static_cast<QWidget *>(m_status)})
        shown->show();
    m_details->hide();
    m_next->hide();
    m_status->setText(QStringLiteral("Bilgiler Yükleniyor Lütfen Bekleyiniz..."));
    repaint();

    Prompter &prompter = m_services.prompter;
    WebDownloadRun::Feedback feedback;
    feedback.trace = [this](const QString &text) { m_trace->setText(text); };
    feedback.status = [this](const QString &text) {
        m_status->setText(text);
        m_status->repaint();
    };
    feedback.module = [this](const QString &text) { m_module->setText(text); };
    feedback.overall = [this](qint64 position, qint64 maximum) { setGauge(m_overallGauge, position, maximum); };
    feedback.current = [this](qint64 position, qint64 maximum) { setGauge(m_moduleGauge, position, maximum); };
    feedback.repaint = [] { QCoreApplication::processEvents(); };

    WebUpdate::Step step;
    try {
        const BusyCursor busy;
        step = m_ana.webUpdate().download(m_ana.RunMark, feedback);
    } catch (const std::exception &error) {
        prompter.error(QString::fromUtf8(error.what()));
        return; // only "&Vazgeç" is left
    }
    if (step != WebUpdate::Step::Install) {
        m_ana.WebToBayiSQL(step); // after a fresh comparison: a new window
        return;
    }
    m_status->setText(QStringLiteral("Yükleme İşlemi Tamamlandı. İleri Tıklayınız..."));
    hide(); // not close(): closing the window stands for "&Vazgeç"
    m_ana.BayiSQLToTerminal();
}

void TfWeb::bbtnVazgecClick()
{
    GuncellemedenVazgec(m_services.prompter);
}

void TfWeb::reject()
{
    bbtnVazgecClick(); // Esc and the window system's close: the program never runs on without a window
}

void TfWeb::bbtnDetayClick()
{
    auto *details = new TfAciklama(m_services.prompter, this);
    {
        // Only "&Vazgeç" answers while the notes are fetched.
        const QSignalBlocker noNext(m_next);
        const QSignalBlocker noDetails(m_details);
        const BusyCursor busy;
        const ModuleSetData &set = ModuleSet();
        for (int i = 0; i < set.ModuleCount; ++i)
            if (set.UpdateFlags[size_t(i)])
                GuncellemeDetayYaz(*details, set.Modules[i], set.ServerVersions[i]);
        details->findChild<QTreeWidget *>(QStringLiteral("trDetay"))->expandAll();
    }
    details->exec();
}

void TfWeb::GuncellemeDetayYaz(TfAciklama &details, const QString &module, const QString &version)
{
    QTreeWidgetItem *node = details.addModule(module);
    for (const QString &note : DegisiklikNotlari(m_http, module, version))
        details.addNote(node, note);
}

} // namespace navirko::updater
