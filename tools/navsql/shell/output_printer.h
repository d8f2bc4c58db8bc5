// Prints what a batch sent back in the shell's plain tab-separated format.
#pragma once

#include "tsql/engine/batch_output.h"

#include <QTextStream>

namespace navsql {

void printBatchOutput(const tsql::BatchOutput &output, QTextStream &out);

// One value as the shell shows it (NULL, dates, binary, fixed-scale numbers).
QString formatValue(const tsql::OutputColumn &column, const QVariant &value);

} // namespace navsql
