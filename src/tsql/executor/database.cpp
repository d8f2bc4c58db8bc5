// CREATE DATABASE (sysadmin or dbcreator; a new SQLite file), DROP DATABASE
// (refused while a session uses it) and ALTER DATABASE ... SET / COLLATE.
#include "tsql/executor/statements.h"

#include "tsql/engine/server_state.h"
#include "tsql/executor/database_options.h"
#include "tsql/executor/error_chain.h"
#include "tsql/executor/transaction.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <QDir>
#include <QFile>

namespace tsql::executor {

namespace {

// Options of ALTER DATABASE ... SET that are accepted and recorded.
bool knownOption(const QString &option)
{
    static const QStringList options = {
        QStringLiteral("ANSI_NULL_DEFAULT"),    QStringLiteral("ANSI_NULLS"),
        QStringLiteral("ANSI_PADDING"),         QStringLiteral("ANSI_WARNINGS"),
        QStringLiteral("ARITHABORT"),           QStringLiteral("AUTO_CLOSE"),
        QStringLiteral("AUTO_SHRINK"),          QStringLiteral("AUTO_CREATE_STATISTICS"),
        QStringLiteral("AUTO_UPDATE_STATISTICS"), QStringLiteral("AUTO_UPDATE_STATISTICS_ASYNC"),
        QStringLiteral("CONCAT_NULL_YIELDS_NULL"), QStringLiteral("CURSOR_CLOSE_ON_COMMIT"),
        QStringLiteral("CURSOR_DEFAULT"),       QStringLiteral("NUMERIC_ROUNDABORT"),
        QStringLiteral("QUOTED_IDENTIFIER"),    QStringLiteral("RECURSIVE_TRIGGERS"),
        QStringLiteral("RECOVERY"),             QStringLiteral("PAGE_VERIFY"),
        QStringLiteral("SINGLE_USER"),          QStringLiteral("MULTI_USER"),
        QStringLiteral("RESTRICTED_USER"),      QStringLiteral("READ_ONLY"),
        QStringLiteral("READ_WRITE"),           QStringLiteral("ONLINE"),
        QStringLiteral("OFFLINE"),              QStringLiteral("TORN_PAGE_DETECTION"),
        QStringLiteral("DB_CHAINING"),          QStringLiteral("TRUSTWORTHY"),
        QStringLiteral("READ_COMMITTED_SNAPSHOT"), QStringLiteral("ALLOW_SNAPSHOT_ISOLATION"),
        QStringLiteral("PARAMETERIZATION"),     QStringLiteral("DATE_CORRELATION_OPTIMIZATION"),
        QStringLiteral("COMPATIBILITY_LEVEL")};
    return options.contains(option.toUpper());
}

} // namespace

void runCreateDatabase(ExecContext &context, const ast::CreateDatabaseStatement &statement)
{
    auto &session = context.session;
    refuseInTransaction(session, QStringLiteral("CREATE DATABASE"));
    if (!session.login.sysadmin && !session.login.dbcreator)
        throw errors::permissionDenied(QStringLiteral("CREATE DATABASE"), QStringLiteral("master"));
    if (session.catalog().database(statement.name, catalog::OnMissing::ReturnNothing))
        throw errors::databaseExists(statement.name);
    auto &connection = session.connection();
    const QString dataDir = session.server().dataDir();
    connection.transaction([&] {
        auto &next = connection.cached(QStringLiteral(
            "SELECT max(coalesce((SELECT max(dbid) FROM main.nv_databases), 0), "
            "coalesce((SELECT CAST(value AS INTEGER) FROM main.nv_server WHERE name = 'last_dbid'), 4)) + 1"));
        next.step();
        const int dbid = int(next.integer(0));
        next.reset();
        const QString file = storage::databaseFileName(dataDir, statement.name, dbid);
        {
            storage::Connection created(QDir(dataDir).filePath(file));
            storage::initDatabaseFile(created, false);
        }
        auto &insert = connection.cached(
            QStringLiteral("INSERT INTO main.nv_databases (dbid, name, key, crdate, filename, cmptlevel, collation, "
                           "owner) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.bindInt(1, dbid);
        insert.bindText(2, statement.name);
        insert.bindText(3, storage::nameKey(statement.name));
        insert.bindText(4, storage::nowText());
        insert.bindText(5, file);
        insert.bindInt(6, session.settings.serverVersion * 10);
        insert.bindText(7, statement.collation.isEmpty() ? QStringLiteral("Turkish_CI_AS") : statement.collation);
        insert.bindText(8, session.login.name);
        insert.run();
        auto &last = connection.cached(
            QStringLiteral("INSERT OR REPLACE INTO main.nv_server (name, value) VALUES ('last_dbid', ?)"));
        last.bindInt(1, dbid);
        last.run();
    });
}

void runDropDatabase(ExecContext &context, const ast::DropDatabaseStatement &statement)
{
    auto &session = context.session;
    refuseInTransaction(session, QStringLiteral("DROP DATABASE"));
    for (const QString &name : statement.names) {
        const auto database = session.catalog().database(name, catalog::OnMissing::ReturnNothing);
        if (!database || database->dbid == 1) {
            if (statement.ifExists && !database)
                continue;
            throw errors::cannotDrop(QStringLiteral("database"), name);
        }
        for (const auto &process : session.server().state().sessions())
            if (process.dbid == database->dbid)
                throw errors::databaseInUse(database->name);
        session.databases().detach(database->dbid);
        auto &remove = session.connection().cached(QStringLiteral("DELETE FROM main.nv_databases WHERE dbid = ?"));
        remove.bindInt(1, database->dbid);
        remove.run();
        const QString path = QDir(session.server().dataDir()).filePath(database->fileName);
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
    }
}

void runAlterDatabase(ExecContext &context, const ast::AlterDatabaseStatement &statement)
{
    auto &session = context.session;
    refuseInTransaction(session, QStringLiteral("ALTER DATABASE"));
    const auto database = statement.current
                              ? std::optional<catalog::DatabaseInfo>(session.database())
                              : session.catalog().database(statement.name, catalog::OnMissing::ReturnNothing);
    if (!database)
        throw ErrorChain{{errors::alterDatabaseDenied(statement.name), errors::alterDatabaseFailed()}};
    for (const auto &option : statement.options)
        if (!knownOption(option.name))
            throw errors::syntaxNear(option.name);
    auto &connection = session.connection();
    if (!statement.collation.isEmpty()) {
        auto &update = connection.cached(QStringLiteral("UPDATE main.nv_databases SET collation = ? WHERE dbid = ?"));
        update.bindText(1, statement.collation);
        update.bindInt(2, database->dbid);
        update.run();
    }
    for (const auto &option : statement.options) {
        if (option.name.compare(QLatin1String("COMPATIBILITY_LEVEL"), Qt::CaseInsensitive) == 0) {
            auto &update = connection.cached(QStringLiteral("UPDATE main.nv_databases SET cmptlevel = ? WHERE dbid = ?"));
            update.bindInt(1, option.value.toInt());
            update.bindInt(2, database->dbid);
            update.run();
            continue;
        }
        setDatabaseOption(connection, database->dbid, option.name.toUpper(), option.value.toUpper());
    }
}

} // namespace tsql::executor
