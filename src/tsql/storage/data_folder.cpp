// Creation of the data folder and of the catalogue inside each database file.
#include "tsql/storage/data_folder.h"

#include "platform/private_files.h"
#include "tsql/storage/exact_columns.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/password_hash.h"
#include "tsql/storage/system_views.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

static void initStorageResources()
{
    Q_INIT_RESOURCE(storage);
}

namespace tsql::storage {

QString resourceText(const QString &name)
{
    initStorageResources();
    QFile file(QStringLiteral(":/tsql/storage/schema/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw SqliteError(0, QStringLiteral("missing schema resource ") + name);
    return QString::fromUtf8(file.readAll());
}

namespace {

int userVersion(Connection &connection)
{
    Statement statement(connection.handle(), QStringLiteral("PRAGMA user_version"));
    statement.step();
    return int(statement.integer(0));
}

// Name keys of files made before names were folded by Turkish rules.
void rekeyNames(Connection &connection, bool isMaster)
{
    registerNameKeyFunction(connection.handle());
    QStringList tables{QStringLiteral("nv_objects"), QStringLiteral("nv_columns"), QStringLiteral("nv_indexes")};
    if (isMaster)
        tables << QStringLiteral("nv_databases") << QStringLiteral("nv_logins");
    for (const QString &table : tables)
        connection.exec(QStringLiteral("UPDATE %1 SET key = nv_name_key(name)").arg(table));
}

} // namespace

QString masterPath(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("master.sqlite"));
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

void initDatabaseFile(Connection &connection, bool isMaster)
{
    const int version = userVersion(connection);
    if (version >= kSystemViewsVersion)
        return;
    connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (version > 0 && version < kExactColumnsVersion)
            convertExactColumns(connection);
        connection.exec(resourceText(QStringLiteral("database.sql")));
        if (isMaster)
            connection.exec(resourceText(QStringLiteral("master.sql")));
        rekeyNames(connection, isMaster);
        for (const auto &view : systemViews()) {
            const bool here = view.scope == SystemView::Scope::Database
                              || (isMaster && view.scope == SystemView::Scope::Master);
            if (!here)
                continue;
            connection.exec(QStringLiteral("DROP VIEW IF EXISTS ") + quoteName(view.name));
            connection.exec(systemViewDefinition(view));
        }
        connection.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSystemViewsVersion));
        connection.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        connection.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void initTempCatalogue(Connection &connection)
{
    QString sql = resourceText(QStringLiteral("database.sql"));
    sql.replace(QStringLiteral("CREATE TABLE IF NOT EXISTS "), QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS "));
    sql.replace(QStringLiteral("INDEX IF NOT EXISTS "), QStringLiteral("INDEX IF NOT EXISTS temp."));
    sql.replace(QStringLiteral("CREATE VIEW IF NOT EXISTS "), QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS "));
    connection.exec(sql);
    for (const auto &view : systemViews())
        if (view.scope == SystemView::Scope::Database)
            connection.exec(systemViewDefinition(view, true));
}

void createDataFolder(const QString &dataDir, const QString &saPassword, int serverVersion)
{
    QString error;
    if (!navirko::CreatePrivateFolder(dataDir, &error))
        throw SqliteError(0, error);
    Connection master(masterPath(dataDir));
    initDatabaseFile(master, true);
    master.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        Statement exists(master.handle(), QStringLiteral("SELECT 1 FROM nv_server WHERE name = 'version'"));
        if (!exists.step()) {
            const QString now = nowText();
            Statement version(master.handle(),
                              QStringLiteral("INSERT INTO nv_server (name, value) VALUES ('version', ?)"));
            version.bindInt(1, serverVersion);
            version.run();
            Statement db(master.handle(),
                         QStringLiteral("INSERT INTO nv_databases (dbid, name, key, crdate, filename, cmptlevel, "
                                        "collation) VALUES (1, 'master', 'MASTER', ?, 'master.sqlite', ?, "
                                        "'Turkish_CI_AS')"));
            db.bindText(1, now);
            db.bindInt(2, serverVersion * 10);
            db.run();
            Statement sa(master.handle(),
                         QStringLiteral("INSERT INTO nv_logins (name, key, password, createdate, sysadmin) "
                                        "VALUES ('sa', 'SA', ?, ?, 1)"));
            sa.bindText(1, hashPassword(saPassword));
            sa.bindText(2, now);
            sa.run();
        }
        master.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        master.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

QString databaseFileName(const QString &dataDir, const QString &name, int dbid)
{
    QString base;
    for (const QChar c : name)
        base += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_') ? c.toLower()
                                                                                      : QLatin1Char('_');
    QString file = base + QStringLiteral(".sqlite");
    if (base.isEmpty() || base == QLatin1String("master") || QFile::exists(QDir(dataDir).filePath(file)))
        file = QStringLiteral("%1_%2.sqlite").arg(base).arg(dbid);
    return file;
}

} // namespace tsql::storage
