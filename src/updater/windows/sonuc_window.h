#pragma once
// Result window: the modules about to be installed; "&Güncelle" installs them.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace navirko::updater {

struct UpdaterServices;
class WorkstationInstallation;

class TfSonuc : public QDialog {
    Q_OBJECT
public:
    TfSonuc(UpdaterServices &services, WorkstationInstallation &installation, int &runMark,
              QWidget *parent = nullptr);

    void setLines(const QStringList &lines);

    void bbtnGuncelleClick();
    void bbtnVazgecClick();

private:
    UpdaterServices &m_services;
    WorkstationInstallation &m_installation;
    int &m_runMark;
    QListWidget *m_list;
    QLabel *m_status;
    QLabel *m_trace;
    QPushButton *m_cancel;
    QPushButton *m_update;
};

} // namespace navirko::updater
