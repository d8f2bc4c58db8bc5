// Per-session connection set-up, current database and the process list.
#include "tsql/engine/session_state.h"

#include "tsql/engine/server_state.h"
#include "tsql/executor/duplicate_key.h"
#include "tsql/executor/module_functions.h"
#include "tsql/runtime/register.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/system_views.h"

namespace tsql {

SessionState::SessionState(std::shared_ptr<Server> server)
    : m_server(std::move(server)), m_databases(m_server->dataDir()), m_catalog(m_databases)
{
    registerRuntime(connection().handle(), &settings);
    connection().setCancelFlag(&modules.cancelRequested);
    storage::registerNameKeyFunction(connection().handle());
    executor::registerDuplicateKeyFunction(connection().handle());
    executor::registerModuleFunctions(connection().handle(), this);
    settings.serverVersion = m_server->state().serverVersion();
    connection().exec(storage::systemViewDefinition(*storage::findSystemView(QStringLiteral("sysprocesses"))));
    storage::initTempCatalogue(connection());
}

SessionState::~SessionState()
{
    if (spid)
        m_server->state().removeSession(spid);
}

void SessionState::setDatabase(const catalog::DatabaseInfo &database)
{
    m_catalog.schemaOf(database);
    m_database = database;
    settings.databaseName = database.name;
    if (spid)
        m_server->state().setSessionDatabase(spid, database.dbid);
}

void SessionState::refreshProcesses()
{
    auto &connection = this->connection();
    connection.cached(QStringLiteral("DELETE FROM temp.sysprocesses")).run();
    auto &insert = connection.cached(QStringLiteral(
        "INSERT INTO temp.sysprocesses (spid, kpid, blocked, waittype, waittime, dbid, uid, cpu, physical_io, "
        "memusage, login_time, last_batch, ecid, open_tran, status, hostname, program_name, hostprocess, cmd, "
        "nt_domain, nt_username, net_address, net_library, loginame) VALUES (?1, 0, 0, X'0000', 0, ?2, 1, 0, 0, "
        "0, ?3, ?3, 0, 0, ?4, '', '', '', ?5, '', '', ?6, ?7, ?8)"));
    for (const auto &process : m_server->state().sessions()) {
        insert.reset();
        insert.bindInt(1, process.spid);
        insert.bindInt(2, process.dbid);
        insert.bindText(3, process.loginTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        insert.bindText(4, process.spid == spid ? QStringLiteral("runnable") : QStringLiteral("sleeping"));
        insert.bindText(5, process.spid == spid ? QStringLiteral("SELECT") : QStringLiteral("AWAITING COMMAND"));
        insert.bindText(6, process.netAddress);
        insert.bindText(7, process.netLibrary);
        insert.bindText(8, process.login);
        insert.run();
    }
}

} // namespace tsql
