#pragma once
// Web window: the modules newer on the update server, ticked; "&İleri"
// downloads them into the main computer's tables and goes on with the
// installation on this machine.
#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace navirko::updater {

class TfAciklama;
class TfAna;
class WebClient;
struct UpdaterServices;

class TfWeb : public QDialog {
    Q_OBJECT
public:
    // http: the main window's client (change notes; its proxy serves the run).
    TfWeb(UpdaterServices &services, TfAna &ana, WebClient &http);

    // Lists every module of the set, ticking the flagged ones.
    void listele();

    void bbtnileriClick();
    void bbtnVazgecClick();
    void bbtnDetayClick();
    void GuncellemeDetayYaz(TfAciklama &details, const QString &module, const QString &version);

    // Esc and the window system's close ask as "&Vazgeç" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setGauge(QProgressBar *gauge, qint64 position, qint64 maximum);

    UpdaterServices &m_services;
    TfAna &m_ana;
    WebClient &m_http;
    QListWidget *m_list;
    QLabel *m_status;
    QLabel *m_trace;
    QLabel *m_module;
    QProgressBar *m_moduleGauge;
    QLabel *m_overallLabel;
    QProgressBar *m_overallGauge;
    QPushButton *m_details;
    QPushButton *m_cancel;
    QPushButton *m_next;
};

} // namespace navirko::updater
