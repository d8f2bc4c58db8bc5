#pragma once
// An index as the catalogue procedure sp_indexes_rowset describes it.
#include <QString>

namespace navirko {

class UpdateEngine;

struct IndexRowset {
    int rows = 0;        // one per key column; 0 when the index is missing
    bool unique = false;
};

// "sp_indexes_rowset table, index" on the company database. Errors propagate.
IndexRowset IndexRows(UpdateEngine &engine, const QString &table, const QString &index);

} // namespace navirko
