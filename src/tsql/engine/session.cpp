// Login of a session and the entry point for batches.
#include "tsql/engine/session.h"

#include "tsql/engine/server_state.h"
#include "tsql/engine/session_state.h"
#include "tsql/executor/batch.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/password_hash.h"

#include <sqlite3.h>

namespace tsql {

namespace {

// Reads the login's row from master; throws 18456 when the login is unknown
// or the password does not match.
LoginInfo checkLogin(storage::Connection &master, const QString &login, const QString &password)
{
    storage::Statement row(master.handle(),
                           QStringLiteral("SELECT name, password, dbname, language, sysadmin, dbcreator, securityadmin "
                                          "FROM main.nv_logins WHERE key = ?"));
    row.bindText(1, storage::nameKey(login));
    if (!row.step() || !storage::verifyPassword(password, row.text(1)))
        throw errors::loginFailed(login);
    LoginInfo info;
    info.name = row.text(0);
    info.defaultDatabase = row.text(2);
    info.language = row.text(3);
    info.sysadmin = row.integer(4) != 0;
    info.dbcreator = row.integer(5) != 0;
    info.securityadmin = row.integer(6) != 0;
    return info;
}

} // namespace

std::unique_ptr<Session> Session::connect(std::shared_ptr<Server> server, const QString &login,
                                          const QString &password, const QString &database)
{
    auto state = std::make_unique<SessionState>(std::move(server));
    try {
        state->login = checkLogin(state->connection(), login, password);
        applyLanguage(state->settings, state->login.language);
        state->settings.loginName = state->login.name;
        const QString name = database.isEmpty() ? state->login.defaultDatabase : database;
        const auto info = state->catalog().database(name, catalog::OnMissing::ReturnNothing);
        if (!info)
            throw errors::cannotOpenDatabase(name);
        state->spid = state->server().state().addSession(state->login.name, info->dbid);
        state->settings.spid = state->spid;
        state->setDatabase(*info);
    } catch (const storage::SqliteError &error) {
        throw errors::make(4060, 11, error.message());
    }
    return std::make_unique<Session>(std::move(state));
}

Session::Session(std::unique_ptr<SessionState> state) : m_state(std::move(state)) {}

Session::~Session() = default;

BatchOutput Session::execute(const QString &batch, const Parameters &parameters)
{
    return executor::runBatch(*m_state, batch, parameters);
}

void Session::cancel()
{
    m_state->modules.cancelRequested = true;
    sqlite3_interrupt(m_state->connection().handle());
}

QString Session::currentDatabase() const
{
    return m_state->database().name;
}

int Session::spid() const
{
    return m_state->spid;
}

int Session::transactionCount() const
{
    return m_state->settings.tranCount;
}

QString Session::language() const
{
    return m_state->settings.language;
}

void Session::setHostName(const QString &name)
{
    m_state->settings.hostName = name;
}

} // namespace tsql
