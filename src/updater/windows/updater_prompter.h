#pragma once
// The updater windows' prompter: message boxes (carriage returns shown as
// line breaks) and report lines into the log window.
#include "ui/message_box_prompter.h"

namespace navirko::updater {

class UpdaterPrompter : public Prompter {
public:
    Answer message(Kind kind, const QString &text, Buttons buttons, const QString &caption) override;
    void reportLine(const QString &text) override;
    void progress(int position, int maximum) override;

private:
    MessageBoxPrompter m_boxes;
};

} // namespace navirko::updater
