// Building and filling the ticked module list.
#include "updater/windows/module_check_list.h"

#include "updater/module_set.h"
#include "updater/windows/window_look.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

namespace navirko::updater {

ModuleCheckList CreateModuleCheckList(QWidget *parent)
{
    auto *caption = new QLabel(QStringLiteral("Güncellenen Modüller :"), parent);
    SetBold(caption);

    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("cboxModuller"));
    list->setEnabled(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setBackgroundRole(QPalette::Base);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    scroll->setFixedSize(330, 250);
    return {caption, scroll, list};
}

void FillModuleCheckList(QListWidget *list)
{
    const ModuleSetData &set = ModuleSet();
    list->clear();
    for (int i = 0; i < set.ModuleCount; ++i) {
        auto *item = new QListWidgetItem(set.ModuleDescriptions[i], list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(set.UpdateFlags[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    list->setFixedHeight(list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth());
}

} // namespace navirko::updater
