// Database files as SQL Server names them, over the SQLite file and its log.
#include "tsql/executor/database_files.h"

#include "tsql/engine/session_state.h"
#include "tsql/storage/sqlite_db.h"

#include <QDir>
#include <QFileInfo>

namespace tsql::executor {

std::vector<DatabaseFile> databaseFiles(SessionState &session, const catalog::DatabaseInfo &database)
{
    const QString path = QDir(session.server().dataDir()).filePath(database.fileName);
    const QString log = path + QStringLiteral("-wal");
    return {
        {1, database.name, path, QFileInfo(path).size()},
        {2, database.name + QStringLiteral("_log"), log, QFileInfo(log).size()},
    };
}

void truncateLog(SessionState &session, const catalog::DatabaseInfo &database)
{
    const QString schema = storage::quoteName(session.catalog().schemaOf(database));
    storage::Statement checkpoint(session.connection().handle(),
                                  QStringLiteral("PRAGMA %1.wal_checkpoint(TRUNCATE)").arg(schema));
    checkpoint.run();
}

void shrinkData(SessionState &session, const catalog::DatabaseInfo &database)
{
    session.connection().exec(QStringLiteral("VACUUM ") + storage::quoteName(session.catalog().schemaOf(database)));
}

} // namespace tsql::executor
