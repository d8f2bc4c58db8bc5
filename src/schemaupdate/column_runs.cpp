// ColumnRun: the column changes of the version steps, read from data.
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::ColumnRun(const QString &step, int run)
{
    Q_UNUSED(step);
    Q_UNUSED(run);
}

} // namespace navirko
