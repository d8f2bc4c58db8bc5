#pragma once
// Prompter of the command line: report lines on stdout, messages on stderr,
// confirmations answered Yes only with --yes.
#include "foundation/prompter.h"

namespace navirko {

class ConsolePrompter : public Prompter {
public:
    explicit ConsolePrompter(bool assumeYes = false) : m_assumeYes(assumeYes) {}

    Answer message(Kind kind, const QString &text, Buttons buttons, const QString &caption) override;
    void reportLine(const QString &text) override;
    void progress(int position, int maximum) override;

private:
    bool m_assumeYes;
};

} // namespace navirko
