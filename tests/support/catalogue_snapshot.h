#pragma once
// What a database holds, as text lines to compare: its objects with their
// kind and parent, the columns of its tables and views with type, length,
// precision, scale and nullability, its indexes with uniqueness and key
// columns, and the row count of every user table.
#include "dataaccess/connection.h"

#include <QStringList>

namespace navirko::test {

struct CatalogueSnapshot {
    QStringList objects, columns, indexes, rowCounts;

    bool operator==(const CatalogueSnapshot &) const = default;
};

// Row counts of the tables in skipCounts are left out (logs that every run writes).
CatalogueSnapshot SnapshotOf(const dataaccess::ConnectionSettings &settings, const QStringList &skipCounts = {});

// The lines only one side holds, marked "-" (before) and "+" (after), for a failure message.
QString SnapshotDifference(const CatalogueSnapshot &before, const CatalogueSnapshot &after);

} // namespace navirko::test
