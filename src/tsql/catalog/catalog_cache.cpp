// Per-database entries of a session's catalogue cache.
#include "tsql/catalog/catalog_cache.h"

namespace tsql::catalog {

CachedDatabase *CatalogCache::current(int dbid, qint64 changes)
{
    const auto checked = m_checked.find(dbid);
    if (checked == m_checked.end() || checked->second.statement != m_statement || checked->second.changes != changes)
        return nullptr;
    return &m_entries[dbid];
}

CachedDatabase &CatalogCache::entry(int dbid, qint64 stamp, qint64 changes)
{
    m_checked[dbid] = Checked{m_statement, changes};
    CachedDatabase &entry = m_entries[dbid];
    if (entry.stamp != stamp) {
        entry = CachedDatabase{};
        entry.stamp = stamp;
    }
    return entry;
}

} // namespace tsql::catalog
