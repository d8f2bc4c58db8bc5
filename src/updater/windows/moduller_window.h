#pragma once
// Module window: the modules of this machine, newer ones ticked; "&İleri"
// writes their archives into TEMP and opens the result window.
#include <QDialog>

class QLabel;
class QListWidget;

namespace navirko::updater {

struct UpdaterServices;
class WorkstationInstallation;

class TfModuller : public QDialog {
    Q_OBJECT
public:
    TfModuller(UpdaterServices &services, WorkstationInstallation &installation, int &runMark,
               QWidget *parent = nullptr);

    // Lists every module of the set, ticking the flagged ones.
    void listele();

    void bbtnileriClick();
    void bbtnVazgecClick();

private:
    UpdaterServices &m_services;
    WorkstationInstallation &m_installation;
    int &m_runMark;
    QListWidget *m_list;
    QLabel *m_message;
};

} // namespace navirko::updater
