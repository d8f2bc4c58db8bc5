#pragma once
// The updater's log window: module failures go here as lines instead of
// message boxes, so a run over many modules goes on.
#include <QWidget>

class QPlainTextEdit;

namespace navirko::updater {

class TFormLog : public QWidget {
    Q_OBJECT
public:
    explicit TFormLog(QWidget *parent = nullptr);

    void appendLine(const QString &text);
    void clearLines();
    QStringList lines() const;

    void Button1Click();

private:
    QPlainTextEdit *m_memo;
};

// Appends text to the log window, creating and showing it first. The text
// "__clear_all" empties the window and hides it instead.
void WriteLog(const QString &text);

// The log window when it was created, else nullptr.
TFormLog *FormLog();

} // namespace navirko::updater
