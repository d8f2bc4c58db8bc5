#pragma once
// Batches of an update script: a line that, trimmed of blanks and control
// characters, is "GO" in any letter case separates them.
#include <QString>
#include <QStringList>

namespace navirko {

bool IsScriptSeparator(const QString &line);

// The script's batches in order, each its lines joined with line breaks,
// unchanged; a separator with no line before it ends no batch.
QStringList SplitScriptBatches(const QString &script);

} // namespace navirko
