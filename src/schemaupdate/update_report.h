#pragma once
// The update report and its progress bar: lines go to the report box, steps
// move a bar of 0..150 by 5 that starts again from 0 once it passes 150.
// The report counts the errors it carries: error lines and error boxes.
#include <QString>

namespace navirko {

class Prompter;

class UpdateReport {
public:
    static constexpr int Maximum = 150;
    static constexpr int Step = 5;

    explicit UpdateReport(Prompter &prompter) : m_prompter(prompter) {}

    Prompter &prompter() { return m_prompter; }

    // Appends one line to the report; an error line (IsErrorLine) counts.
    void line(const QString &text);
    // Shows text as an error box with an OK button and counts it.
    void errorBox(const QString &text);
    // Error lines and boxes so far.
    int errorCount() const { return m_errors; }
    // Advances the bar by one step.
    void step();
    // Sets the bar to its maximum.
    void fill();
    int position() const { return m_position; }

private:
    Prompter &m_prompter;
    int m_position = 0;
    int m_errors = 0;
};

// A report line that tells of a failure: a failed script batch or step
// ("Hata..."), a column change to make by hand ("Serverdan..."), or one of
// the steps' own failure lines.
bool IsErrorLine(const QString &text);

// The text of an error as the report shows it: the server's text for a
// database error, the message otherwise.
QString ErrorText(const std::exception &error);

} // namespace navirko
