#pragma once
// Main window of the updater: the choice of update source.
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace navirko::updater {

struct UpdaterServices;

class TfAna : public QWidget {
    Q_OBJECT
public:
    // Runs FormCreate: the archive tool written out, the version label set
    // and, with the first argument "1", the silent check of this machine.
    explicit TfAna(UpdaterServices &services, QWidget *parent = nullptr);

    void FormCreate();
    void bbtnileriClick();
    void bbtnYardimClick();
    void bbtnAyarlarClick();

    // The check of this machine against the main computer's module tables.
    void BayiSQLToTerminal();

    // The download from the update web server; set by its owner.
    std::function<void()> WebToBayiSQL;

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
    bool m_startupCheckRan = false;
};

} // namespace navirko::updater
