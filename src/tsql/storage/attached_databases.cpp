// Attaching database files to a session's connection, least recently used
// detached first when SQLite's attach limit is reached.
#include "tsql/storage/attached_databases.h"

#include "tsql/storage/data_folder.h"

#include <QDir>

#include <sqlite3.h>

#include <algorithm>

namespace tsql::storage {

static QString aliasOf(int dbid)
{
    return QStringLiteral("db%1").arg(dbid);
}

AttachedDatabases::AttachedDatabases(const QString &dataDir)
    : m_dataDir(dataDir), m_connection(masterPath(dataDir))
{
}

QString AttachedDatabases::schemaFor(int dbid, const QString &fileName)
{
    if (dbid == 1)
        return QStringLiteral("main");
    if (dbid == kTempdbId)
        return QStringLiteral("temp");
    const QString alias = aliasOf(dbid);
    auto it = m_lastUse.find(dbid);
    if (it != m_lastUse.end()) {
        it->second = ++m_tick;
        return alias;
    }
    if (int(m_lastUse.size()) >= kMaxAttached) {
        const auto oldest = std::min_element(m_lastUse.begin(), m_lastUse.end(),
                                             [](const auto &a, const auto &b) { return a.second < b.second; });
        detach(oldest->first);
    }
    const QString path = QDir(m_dataDir).filePath(fileName);
    {
        Connection file(path);
        initDatabaseFile(file, false);
    }
    Statement attach(m_connection.handle(), QStringLiteral("ATTACH DATABASE ? AS ") + quoteName(alias));
    attach.bindText(1, path);
    attach.run();
    m_lastUse[dbid] = ++m_tick;
    if (sqlite3_get_autocommit(m_connection.handle()))
        m_connection.exec(QStringLiteral("PRAGMA %1.synchronous=NORMAL").arg(quoteName(alias)));
    return alias;
}

bool AttachedDatabases::inTransaction() const
{
    return !sqlite3_get_autocommit(m_connection.handle());
}

void AttachedDatabases::detach(int dbid)
{
    if (m_lastUse.erase(dbid) == 0)
        return;
    m_connection.clearCache();
    m_connection.exec(QStringLiteral("DETACH DATABASE ") + quoteName(aliasOf(dbid)));
}

} // namespace tsql::storage
