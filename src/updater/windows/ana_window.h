#pragma once
// Main window of the updater: the choice of update source.
#include "updater/web/web_update.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace navirko::updater {

class TfWeb;
class WebClient;
struct UpdaterServices;

class TfAna : public QWidget {
    Q_OBJECT
public:
    // Runs FormCreate: the archive tool written out, the version label set
    // and, with the first argument "1", the silent check of this machine.
    explicit TfAna(UpdaterServices &services, QWidget *parent = nullptr);
    ~TfAna() override;

    void FormCreate();
    void bbtnileriClick();
    void bbtnYardimClick();
    void bbtnAyarlarClick();

    // The check of this machine against the main computer's module tables.
    void BayiSQLToTerminal();

    // After a web comparison (step Offer or End): the newer modules in a new
    // web window, or "nothing newer" and the end of the program.
    void WebToBayiSQL(WebUpdate::Step step);

    // The main window's HTTP client of the web check.
    WebClient &http() { return *m_http; }
    // The web update the web windows run.
    WebUpdate &webUpdate() { return m_webUpdate; }
    // The web window of the latest web check, if any.
    TfWeb *webWindow() const;

    int RunMark = 0;

    // True when FormCreate ran the start-up check (the window stays hidden).
    bool startupCheckRan() const { return m_startupCheckRan; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool startupMode() const;
    // The source choice usable (after a run the user did not end), or
    // disabled under the waiting panel while a run starts.
    void secimAcik(bool open);
    // "&Vazgeç" of the waiting panel: the same question as the other windows';
    // on Yes the pending request is cut off and the program ends.
    void bekleVazgecClick();

    UpdaterServices &m_services;
    QRadioButton *m_bayi;
    QRadioButton *m_merkez;
    QRadioButton *m_web;
    QPushButton *m_help;
    QPushButton *m_settings;
    QPushButton *m_next;
    QLabel *m_version;
    QFrame *m_wait;
    QPushButton *m_waitCancel;
    std::unique_ptr<WebClient> m_http;
    WebUpdate m_webUpdate;
    QPointer<TfWeb> m_webWindow;
    bool m_startupCheckRan = false;
};

} // namespace navirko::updater
