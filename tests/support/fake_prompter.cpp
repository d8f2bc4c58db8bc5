// Scripted prompter for tests.
#include "fake_prompter.h"

#include <gtest/gtest.h>

namespace navirko {

Prompter::Answer FakePrompter::message(Kind kind, const QString &text, Buttons buttons,
                                       const QString &caption)
{
    messages.push_back({kind, text, buttons, caption});
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    ADD_FAILURE() << "question without a queued answer: " << text.toStdString();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

} // namespace navirko
