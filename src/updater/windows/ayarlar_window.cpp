// Settings window with the module cleanup.
#include "updater/windows/ayarlar_window.h"

#include "foundation/prompter.h"
#include "updater/module_cleanup.h"
#include "updater/module_set.h"
#include "updater/module_tables.h"
#include "updater/updater_services.h"
#include "updater/windows/window_look.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace navirko::updater {

TfAyarlar::TfAyarlar(UpdaterServices &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("fAyarlar"));
    setWindowTitle(QStringLiteral("Internet Ayarları"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    pages->addTab(page, QStringLiteral("Bakım"));

    auto *group = new QGroupBox(QStringLiteral(" Seçili Modülleri Temizle"), page);
    SetBold(group);
    m_modules = new QListWidget(group);
    m_modules->setObjectName(QStringLiteral("chclbModuller"));
    QFont plain = m_modules->font();
    plain.setBold(false);
    m_modules->setFont(plain);
    for (const QString &description : ModuleSet().ModuleDescriptions) {
        auto *item = new QListWidgetItem(description, m_modules);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    m_modules->setMinimumSize(260, 220);

    auto *tickAllButton = new QToolButton(group);
    tickAllButton->setObjectName(QStringLiteral("SpeedButton1"));
    tickAllButton->setToolTip(QStringLiteral("Tümünü Seç"));
    tickAllButton->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    auto *untickAllButton = new QToolButton(group);
    untickAllButton->setObjectName(QStringLiteral("SpeedButton2"));
    untickAllButton->setToolTip(QStringLiteral("Seçimi Kaldır"));
    untickAllButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    m_where = new QComboBox(group);
    m_where->setObjectName(QStringLiteral("cboxTemizle"));
    m_where->setFont(plain);
    m_where->addItems({QStringLiteral("Terminal' de"), QStringLiteral("Server' da"), QStringLiteral("Tümünde")});
    m_where->setCurrentIndex(0);

    auto *clean = new QPushButton(QStringLiteral(" &Temizle"), group);
    clean->setObjectName(QStringLiteral("BitBtn1"));
    auto *explain = new QPushButton(QStringLiteral(" &Açıklama"), group);
    explain->setObjectName(QStringLiteral("BitBtn2"));
    clean->setFont(plain);
    explain->setFont(plain);

    auto *side = new QVBoxLayout;
    side->addWidget(tickAllButton);
    side->addWidget(untickAllButton);
    side->addStretch();
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_modules, 1);
    listRow->addLayout(side);
    auto *actionRow = new QHBoxLayout;
    actionRow->addWidget(m_where, 1);
    actionRow->addWidget(clean);
    actionRow->addWidget(explain);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(listRow);
    groupLayout->addLayout(actionRow);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);

    auto *close = new QPushButton(QStringLiteral("&Kapat"), this);
    close->setObjectName(QStringLiteral("bbtnKapat"));
    auto *defaults = new QPushButton(QStringLiteral("  &Varsayılan"), this);
    defaults->setObjectName(QStringLiteral("bbtnSakla"));
    defaults->hide();

    connect(clean, &QPushButton::clicked, this, &TfAyarlar::BitBtn1Click);
    connect(explain, &QPushButton::clicked, this, &TfAyarlar::BitBtn2Click);
    connect(tickAllButton, &QToolButton::clicked, this, &TfAyarlar::SpeedButton1Click);
    connect(untickAllButton, &QToolButton::clicked, this, &TfAyarlar::SpeedButton2Click);
    connect(close, &QPushButton::clicked, this, &TfAyarlar::bbtnKapatClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    CenterOnScreen(this);
}

void TfAyarlar::BitBtn1Click()
{
    Prompter &prompter = m_services.prompter;
    if (prompter.confirm(QStringLiteral("Modülleri Temizlemek İstediğinizden Emin misiniz?")) != Prompter::Answer::Yes)
        return;
    const std::unique_ptr<ModuleTables> tables = m_services.openLocalTables();
    if (!tables)
        return; // the program ends
    QList<int> ticked;
    for (int i = 0; i < m_modules->count(); ++i)
        if (m_modules->item(i)->checkState() == Qt::Checked)
            ticked.append(i);
    const bool allDone = ModulleriTemizle(*tables, Temizleme(m_where->currentIndex()), ticked);
    prompter.information(allDone ? QStringLiteral("Silme İşlemi Başarıyla Tamamlandı!")
                                 : QStringLiteral("En Az Bir Modülün Silme İşleminde Hata Oluştu!"));
}

void TfAyarlar::BitBtn2Click()
{
    m_services.prompter.information(QStringLiteral("Bu İşlem Program Modüllerini Silmez!!\r\r"
                                                   "Modüller İnternetten İndirilirken Bir Sorunla Karşılaşılmışsa, \r\r"
                                                   "Modülleri Tekrar İnternetten İndirmek Amacıyla Kullanılır!!"));
}

void TfAyarlar::SpeedButton1Click()
{
    tickAll(true);
}

void TfAyarlar::SpeedButton2Click()
{
    tickAll(false);
}

void TfAyarlar::bbtnKapatClick()
{
    close();
}

void TfAyarlar::tickAll(bool ticked)
{
    for (int i = 0; i < m_modules->count(); ++i)
        m_modules->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace navirko::updater
