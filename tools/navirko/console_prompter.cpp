// ConsolePrompter: messages and report lines as console text.
#include "console_prompter.h"

#include <cstdio>

namespace navirko {

namespace {

void PrintLine(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

Prompter::Answer ConsolePrompter::message(Kind kind, const QString &text, Buttons buttons, const QString &caption)
{
    static const char *const prefixes[] = {"Bilgi", "Uyarı", "Hata", "Onay"};
    const QString prefix = caption.isEmpty() ? QString::fromUtf8(prefixes[int(kind)]) : caption;
    PrintLine(stderr, prefix + QStringLiteral(": ") + text);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_assumeYes)
        return Answer::Yes;
    return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
}

void ConsolePrompter::reportLine(const QString &text)
{
    PrintLine(stdout, text);
}

void ConsolePrompter::progress(int, int) {}

} // namespace navirko
