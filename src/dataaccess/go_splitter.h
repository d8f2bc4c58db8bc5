// Splits a script into batches on "GO" lines the way sqlcmd does.
#pragma once

#include <QString>

#include <vector>

namespace dataaccess {

struct ScriptBatch {
    QString text;    // the batch's lines, without the separator
    int repeat = 1;  // "GO 3" runs the batch three times
};

// The count of a separator line: GO (any case) alone on the line, with an
// optional count and "--" comment; 0 when the line is not one.
int goSeparatorCount(const QString &line);

// A separator is a line holding only GO (any case), optionally a count and a
// "--" comment, that starts outside any string, quoted name or block comment.
// Batches holding only blanks are left out; the text after the last separator
// is the last batch.
std::vector<ScriptBatch> splitGoBatches(const QString &script);

} // namespace dataaccess
