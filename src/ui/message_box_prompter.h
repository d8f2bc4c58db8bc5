#pragma once
// Prompter of the windows: messages as modal message boxes, report lines and
// progress handed to the window's own report box and progress bar.
#include "foundation/prompter.h"

#include <functional>

class QWidget;

namespace navirko {

class MessageBoxPrompter : public Prompter {
public:
    using ReportSink = std::function<void(const QString &)>;
    using ProgressSink = std::function<void(int position, int maximum)>;

    // parent: the window the boxes are modal to. Without a report sink report
    // lines go to the application log; without a progress sink progress is
    // not shown.
    explicit MessageBoxPrompter(QWidget *parent = nullptr, ReportSink report = {}, ProgressSink progress = {});

    // An empty caption shows the kind: "Bilgi", "Uyarı", "Hata" or "Onay".
    Answer message(Kind kind, const QString &text, Buttons buttons, const QString &caption) override;
    void reportLine(const QString &text) override;
    void progress(int position, int maximum) override;

private:
    QWidget *m_parent;
    ReportSink m_report;
    ProgressSink m_progress;
};

} // namespace navirko
