#pragma once
// Prompter: the only way a service speaks to the user. Windows answer with
// message boxes, their report box and progress bar; the command line with
// stdout/stdin; tests with a scripted fake.
#include <QString>

namespace navirko {

class Prompter {
public:
    enum class Kind { Information, Warning, Error, Confirmation };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompter() = default;

    // Shows text as a message of the given kind and waits for the user's
    // button. An empty caption leaves the caption to the implementation.
    virtual Answer message(Kind kind, const QString &text, Buttons buttons = Buttons::Ok,
                           const QString &caption = QString()) = 0;

    // One line in the running job's report (memo, log window, stdout).
    virtual void reportLine(const QString &text) = 0;

    // Progress of the running job: position of maximum steps.
    virtual void progress(int position, int maximum) = 0;

    void information(const QString &text) { message(Kind::Information, text); }
    void warning(const QString &text) { message(Kind::Warning, text); }
    void error(const QString &text) { message(Kind::Error, text); }
    // A confirmation with Yes/No unless other buttons are named.
    Answer confirm(const QString &text, Buttons buttons = Buttons::YesNo)
    {
        return message(Kind::Confirmation, text, buttons);
    }
};

} // namespace navirko
