#pragma once
// Update scripts opened for their one-row OK result.
#include <QString>

namespace navirko {

class UpdateEngine;

// Opens the update script `name` as a query on the company database: OK of
// its first row, 0 without a row. Errors propagate.
int ScriptOk(UpdateEngine &engine, const QString &name);

// Opens the model script `name` (tolerant) and reports that the models must
// be synchronised again when it ran (OK 1).
void ModelScript(UpdateEngine &engine, const QString &name);

} // namespace navirko
