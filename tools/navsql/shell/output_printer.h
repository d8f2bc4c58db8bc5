// Prints what a batch sent back in the shell's plain tab-separated format.
#pragma once

#include "tsql/engine/batch_output.h"

#include <QTextStream>

namespace navsql {

struct PrintOptions {
    int headers = 0;             // rows between column-name lines; 0: once per result set, -1: never
    bool trimSpaces = false;     // trailing spaces off every value and column name
    QChar separator = u'\t';
};

void printBatchOutput(const tsql::BatchOutput &output, QTextStream &out, const PrintOptions &options = {});

// One value as the shell shows it (NULL, dates, binary, fixed-scale numbers).
QString formatValue(const tsql::OutputColumn &column, const QVariant &value);

} // namespace navsql
