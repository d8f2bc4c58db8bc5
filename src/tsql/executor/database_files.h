// The two files SQL Server shows for every database, mapped onto the SQLite
// file and its write-ahead log: fileid 1 "<db>" (data) and fileid 2
// "<db>_log" (log), as sp_helpfile lists them and DBCC SHRINKFILE names them.
#pragma once

#include "tsql/catalog/catalog.h"

#include <QString>

#include <optional>
#include <vector>

namespace tsql {
class SessionState;
}

namespace tsql::executor {

struct DatabaseFile {
    int fileId = 1;     // 1 data, 2 log
    QString name;       // logical name
    QString path;       // physical file
    qint64 bytes = 0;   // current size on disk
};

std::vector<DatabaseFile> databaseFiles(SessionState &session, const catalog::DatabaseInfo &database);

// Moves the log into the data file and empties it (checkpoint, truncate).
void truncateLog(SessionState &session, const catalog::DatabaseInfo &database);
// Gives the data file's free pages back (VACUUM).
void shrinkData(SessionState &session, const catalog::DatabaseInfo &database);

} // namespace tsql::executor
