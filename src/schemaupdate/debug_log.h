#pragma once
// The update window's trace file "DebugGun.txt" in the current folder.
#include <QString>

namespace navirko {

// Writes "<local short date> <long time>:<text>" as one line; restart 1
// starts the file anew. Every error is ignored: tracing never stops a run.
void debugLog(const QString &text, int restart = 0);

} // namespace navirko
