#pragma once
// Result window: the modules about to be installed; "&Güncelle" installs them.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace navirko::updater {

class ModuleTables;
struct UpdaterServices;

class TfSonuc : public QDialog {
    Q_OBJECT
public:
    TfSonuc(UpdaterServices &services, ModuleTables &tables, int &runMark, QWidget *parent = nullptr);

    void setLines(const QStringList &lines);

    void bbtnGuncelleClick();
    void bbtnVazgecClick();

private:
    UpdaterServices &m_services;
    ModuleTables &m_tables;
    int &m_runMark;
    QListWidget *m_list;
    QLabel *m_status;
    QLabel *m_trace;
    QPushButton *m_cancel;
    QPushButton *m_update;
};

} // namespace navirko::updater
