// What one session has read of each database's catalogue, kept between
// statements and batches while the database's catalogue stamp stays the
// same. Every change of a catalogue row, by this or any other connection,
// gives the stamp a new value (triggers in the database file), so an entry
// read under another stamp is dropped before use. The stamp is read again
// at the first use in each statement and after every write of the session.
#pragma once

#include "tsql/catalog/catalog.h"

#include <QHash>

#include <optional>
#include <unordered_map>

namespace tsql::catalog {

// The rows read of one database under one stamp; a missing object is kept as nullopt.
struct CachedDatabase {
    qint64 stamp = 0;
    std::unordered_map<QString, std::optional<ObjectInfo>> objectsByKey;
    std::unordered_map<int, std::optional<ObjectInfo>> objectsById;
    std::unordered_map<int, TableInfo> tables;                  // by object id
    std::unordered_map<int, QString> moduleTexts;               // by object id
    std::unordered_map<int, std::vector<QString>> triggerTexts; // by table id
};

class CatalogCache {
public:
    void beginStatement() { ++m_statement; }
    // The entry of dbid when its stamp was read in this statement and the
    // session's change count (sqlite3_total_changes64) is still changes; else nullptr.
    CachedDatabase *current(int dbid, qint64 changes);
    // The entry of dbid after reading its stamp, emptied first when it was
    // filled under another one.
    CachedDatabase &entry(int dbid, qint64 stamp, qint64 changes);

private:
    struct Checked {
        quint64 statement = 0;
        qint64 changes = -1;
    };
    std::unordered_map<int, CachedDatabase> m_entries;
    std::unordered_map<int, Checked> m_checked;
    quint64 m_statement = 1;
};

} // namespace tsql::catalog
