// Module window of the workstation installation.
#include "updater/windows/moduller_window.h"

#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "updater/module_set.h"
#include "updater/terminal_install.h"
#include "updater/updater_services.h"
#include "updater/windows/sonuc_window.h"
#include "updater/windows/window_look.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace navirko::updater {

TfModuller::TfModuller(UpdaterServices &services, ModuleTables &tables, int &runMark, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_tables(tables)
    , m_runMark(runMark)
{
    setObjectName(QStringLiteral("fModuller"));
    setWindowTitle(QStringLiteral("  Güncellenen Modüller"));

    auto *caption = new QLabel(QStringLiteral("Güncellenen Modüller :"), this);
    SetBold(caption);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("cboxModuller"));
    m_list->setEnabled(false);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setBackgroundRole(QPalette::Base);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_list);
    scroll->setFixedSize(330, 250);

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
    layout->addWidget(caption);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CenterOnScreen(this);
}

void TfModuller::listele()
{
    const ModuleSetData &set = ModuleSet();
    m_list->clear();
    for (int i = 0; i < set.ModuleCount; ++i) {
        auto *item = new QListWidgetItem(set.ModuleDescriptions[i], m_list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(set.UpdateFlags[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setFixedHeight(m_list->count() * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
}

void TfModuller::bbtnileriClick()
{
    TerminalInstaller installer(m_tables, m_services.system, m_services.prompter,
                                {{}, [this](const QString &text) {
                                     m_message->setText(text);
                                     m_message->setVisible(!text.isEmpty());
                                     QCoreApplication::processEvents();
                                 }});
    try {
        installer.TempeHazirla();
    } catch (const std::exception &error) {
        m_services.prompter.error(QString::fromStdString(error.what()));
        return;
    }

    TfSonuc result(m_services, m_tables, m_runMark, parentWidget());
    hide();
    result.setLines(SonucListesi());
    result.exec();
    accept();
}

void TfModuller::bbtnVazgecClick()
{
    if (m_services.prompter.message(Prompter::Kind::Warning,
                                    QStringLiteral("Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?"),
                                    Prompter::Buttons::YesNo)
        == Prompter::Answer::Yes)
        TheProcessControl().endNow(0);
}

} // namespace navirko::updater
