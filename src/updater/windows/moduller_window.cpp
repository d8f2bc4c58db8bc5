// Module window of the workstation installation.
#include "updater/windows/moduller_window.h"

#include "foundation/prompter.h"
#include "updater/terminal_install.h"
#include "updater/updater_services.h"
#include "updater/windows/module_check_list.h"
#include "updater/windows/sonuc_window.h"
#include "updater/windows/vazgec.h"
#include "updater/windows/window_look.h"
#include "updater/workstation_installation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace navirko::updater {

TfModuller::TfModuller(UpdaterServices &services, WorkstationInstallation &installation, int &runMark,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_installation(installation)
    , m_runMark(runMark)
{
    setObjectName(QStringLiteral("fModuller"));
    setWindowTitle(QStringLiteral("  Güncellenen Modüller"));

    const ModuleCheckList modules = CreateModuleCheckList(this);
    m_list = modules.list;

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMesaj"));
    SetBold(m_message, "blue");
    m_message->hide();

    auto *cancel = new QPushButton(QStringLiteral("&Vazgeç"), this);
    cancel->setObjectName(QStringLiteral("bbtnVazgec"));
    auto *next = new QPushButton(QStringLiteral("&İleri"), this);
    next->setObjectName(QStringLiteral("bbtnileri"));
    connect(cancel, &QPushButton::clicked, this, &TfModuller::bbtnVazgecClick);
    connect(next, &QPushButton::clicked, this, &TfModuller::bbtnileriClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_message, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(modules.caption);
    layout->addWidget(modules.scroll);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CenterOnScreen(this);
}

void TfModuller::listele()
{
    FillModuleCheckList(m_list);
}

void TfModuller::bbtnileriClick()
{
    try {
        m_installation.prepare({{}, [this](const QString &text) {
                                    m_message->setText(text);
                                    m_message->setVisible(!text.isEmpty());
                                    QCoreApplication::processEvents();
                                }});
    } catch (const std::exception &error) {
        m_services.prompter.error(QString::fromStdString(error.what()));
        return;
    }

    TfSonuc result(m_services, m_installation, m_runMark, parentWidget());
    hide();
    result.setLines(SonucListesi());
    result.exec();
    accept();
}

void TfModuller::bbtnVazgecClick()
{
    GuncellemedenVazgec(m_services.prompter);
}

} // namespace navirko::updater
