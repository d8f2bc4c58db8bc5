// Result window of the workstation installation.
#include "updater/windows/sonuc_window.h"

#include "foundation/prompter.h"
#include "ui/busy_cursor.h"
#include "updater/terminal_install.h"
#include "updater/updater_services.h"
#include "updater/windows/window_look.h"
#include "updater/workstation_installation.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace navirko::updater {

TfSonuc::TfSonuc(UpdaterServices &services, WorkstationInstallation &installation, int &runMark,
                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_installation(installation)
    , m_runMark(runMark)
{
    setObjectName(QStringLiteral("fSonuc"));
    setWindowTitle(QStringLiteral("  Sonuç"));

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_list = new QListWidget(panel);
    m_list->setObjectName(QStringLiteral("lboxSonuc"));
    m_list->setEnabled(false);
    m_list->setFixedSize(520, 260);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(m_list);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblSonuc"));
    SetBold(m_status, "blue");
    m_status->hide();
    m_trace = new QLabel(QStringLiteral("."), this);
    m_trace->setObjectName(QStringLiteral("Label1"));

    m_cancel = new QPushButton(QStringLiteral("&Vazgeç"), this);
    m_cancel->setObjectName(QStringLiteral("bbtnVazgec"));
    m_update = new QPushButton(QStringLiteral("&Güncelle"), this);
    m_update->setObjectName(QStringLiteral("bbtnGuncelle"));
    connect(m_cancel, &QPushButton::clicked, this, &TfSonuc::bbtnVazgecClick);
    connect(m_update, &QPushButton::clicked, this, &TfSonuc::bbtnGuncelleClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_trace, 1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_update);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CenterOnScreen(this);
}

void TfSonuc::setLines(const QStringList &lines)
{
    m_list->clear();
    m_list->addItems(lines);
}

void TfSonuc::bbtnGuncelleClick()
{
    m_cancel->setEnabled(false);
    m_update->setEnabled(false);
    TerminalInstaller::Feedback feedback{
        [this](const QString &text) { m_trace->setText(text); },
        [this](const QString &text) {
            m_status->setText(text);
            m_status->setVisible(!text.isEmpty());
            QCoreApplication::processEvents();
        }};
    const BusyCursor busy;
    try {
        m_installation.install(m_runMark, feedback);
    } catch (const std::exception &error) {
        m_services.prompter.error(QString::fromStdString(error.what()));
        return; // the buttons stay disabled
    }
    m_runMark = -1;
    accept();
}

void TfSonuc::bbtnVazgecClick()
{
    reject();
}

} // namespace navirko::updater
