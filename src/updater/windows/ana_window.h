#pragma once
// Main window of the updater: the choice of update source.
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

    // The web check: the newer modules in a new web window, or "nothing
    // newer" and the end of the program.
    void WebToBayiSQL();

    // The main window's HTTP client of the web check.
    WebClient &http() { return *m_http; }
    // The web window of the latest web check, if any.
    TfWeb *webWindow() const;

    int RunMark = 0;

    // True when FormCreate ran the start-up check (the window stays hidden).
    bool startupCheckRan() const { return m_startupCheckRan; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool startupMode() const;

    UpdaterServices &m_services;
    QRadioButton *m_bayi;
    QRadioButton *m_merkez;
    QRadioButton *m_web;
    QPushButton *m_help;
    QPushButton *m_settings;
    QPushButton *m_next;
    QLabel *m_version;
    QFrame *m_wait;
    std::unique_ptr<WebClient> m_http;
    QPointer<TfWeb> m_webWindow;
    bool m_startupCheckRan = false;
};

} // namespace navirko::updater
