#pragma once
// Scripted prompter for tests: records every call and answers messages from
// a queue. With the queue empty an OK message gets Ok; a question fails the
// test (it was not expected) and gets No or Cancel.
#include "foundation/prompter.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <utility>
#include <vector>

namespace navirko {

class FakePrompter : public Prompter {
public:
    struct Message {
        Kind kind;
        QString text;
        Buttons buttons;
        QString caption;
    };

    Answer message(Kind kind, const QString &text, Buttons buttons, const QString &caption) override;
    void reportLine(const QString &text) override { reportLines.append(text); }
    void progress(int position, int maximum) override { progressCalls.emplace_back(position, maximum); }

    // Queues the answer of the next message.
    void answerNext(Answer answer) { answers.push_back(answer); }

    std::vector<Message> messages;
    QStringList reportLines;
    std::vector<std::pair<int, int>> progressCalls;
    std::deque<Answer> answers;
};

} // namespace navirko
