// Message boxes and log lines of the updater windows.
#include "updater/windows/updater_prompter.h"

#include "updater/windows/log_window.h"

namespace navirko::updater {

Prompter::Answer UpdaterPrompter::message(Kind kind, const QString &text, Buttons buttons, const QString &caption)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return m_boxes.message(kind, shown, buttons, caption);
}

void UpdaterPrompter::reportLine(const QString &text)
{
    WriteLog(text);
}

void UpdaterPrompter::progress(int position, int maximum)
{
    m_boxes.progress(position, maximum);
}

} // namespace navirko::updater
