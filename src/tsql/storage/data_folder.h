// The data folder: master.sqlite with the server-level tables, and one SQLite
// file per database, each carrying the catalogue tables and system views.
#pragma once

#include "tsql/storage/sqlite_db.h"

#include <QString>

namespace tsql::storage {

QString masterPath(const QString &dataDir);

// Text of a resource of the storage schema folder (database.sql ...).
QString resourceText(const QString &name);

// Creates the folder and master (login sa with the given password, the
// emulated version recorded) unless master already exists. Safe against a
// second process doing the same at once. Throws SqliteError.
void createDataFolder(const QString &dataDir, const QString &saPassword, int serverVersion);

// Creates the catalogue tables and (re)creates the system views of an open
// database file when they are missing or from an older version.
void initDatabaseFile(Connection &connection, bool isMaster);

// Creates the catalogue tables and database views in the connection's temp
// schema: the session's own tempdb, holding #temp tables and table variables.
void initTempCatalogue(Connection &connection);

// File name (inside the folder) for a new database.
QString databaseFileName(const QString &dataDir, const QString &name, int dbid);

// Current local time as the engine stores datetime values.
QString nowText();

} // namespace tsql::storage
