#pragma once
// The ticked module list that the installation and web windows both show.
class QLabel;
class QListWidget;
class QScrollArea;
class QWidget;

namespace navirko::updater {

struct ModuleCheckList {
    QLabel *caption;
    QScrollArea *scroll;
    QListWidget *list;
};

// Caption "Güncellenen Modüller :" and the disabled list in its scroll box.
ModuleCheckList CreateModuleCheckList(QWidget *parent);

// One row per module of the set, ticked where its update flag is set.
void FillModuleCheckList(QListWidget *list);

} // namespace navirko::updater
