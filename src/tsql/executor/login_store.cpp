// Reading and changing logins and their server roles in master.
#include "tsql/executor/login_store.h"

#include "tsql/engine/session_state.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/password_hash.h"
#include "tsql/storage/data_folder.h"

#include <array>

namespace tsql::executor {

namespace {

constexpr std::array kRoles{"sysadmin",     "securityadmin", "serveradmin", "setupadmin",
                            "processadmin", "diskadmin",     "dbcreator",   "bulkadmin"};

// Sets one column of the login's row; 15151 (with verb) when there is none.
void updateLogin(SessionState &session, const QString &login, const QString &column, const QVariant &value,
                 const QString &verb = QStringLiteral("alter"))
{
    auto &update = session.connection().cached(
        QStringLiteral("UPDATE main.nv_logins SET %1 = ? WHERE key = ?").arg(storage::quoteName(column)));
    update.bind(1, value);
    update.bindText(2, storage::nameKey(login));
    update.run();
    if (session.connection().changes() == 0)
        throw errors::missingOrDenied(verb, QStringLiteral("login"), login);
}

} // namespace

void requireLoginAdmin(const SessionState &session)
{
    if (!session.login.sysadmin && !session.login.securityadmin)
        throw errors::noPermission();
}

QString officialLanguage(const QString &language)
{
    SessionSettings probe;
    if (!applyLanguage(probe, language))
        throw errors::invalidLanguageName(language);
    return probe.language;
}

bool loginExists(SessionState &session, const QString &login)
{
    auto &row = session.connection().cached(QStringLiteral("SELECT 1 FROM main.nv_logins WHERE key = ?"));
    row.bindText(1, storage::nameKey(login));
    const bool found = row.step();
    row.reset();
    return found;
}

void addLogin(SessionState &session, const NewLogin &login)
{
    if (loginExists(session, login.name))
        throw errors::loginExists(login.name);
    auto &insert = session.connection().cached(
        QStringLiteral("INSERT INTO main.nv_logins (name, key, password, dbname, language, createdate) "
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    insert.bindText(1, login.name);
    insert.bindText(2, storage::nameKey(login.name));
    insert.bindText(3, storage::hashPassword(login.password));
    insert.bindText(4, login.database);
    insert.bindText(5, login.language);
    insert.bindText(6, storage::nowText());
    insert.run();
}

void setLoginPassword(SessionState &session, const QString &login, const QString &password)
{
    updateLogin(session, login, QStringLiteral("password"), storage::hashPassword(password));
}

void setLoginDatabase(SessionState &session, const QString &login, const QString &database)
{
    updateLogin(session, login, QStringLiteral("dbname"), database);
}

void setLoginLanguage(SessionState &session, const QString &login, const QString &language)
{
    updateLogin(session, login, QStringLiteral("language"), language);
}

void renameLogin(SessionState &session, const QString &login, const QString &newName)
{
    if (loginExists(session, newName))
        throw errors::loginExists(newName);
    updateLogin(session, login, QStringLiteral("name"), newName);
    updateLogin(session, login, QStringLiteral("key"), storage::nameKey(newName));
}

void dropLogin(SessionState &session, const QString &login)
{
    auto &remove = session.connection().cached(QStringLiteral("DELETE FROM main.nv_logins WHERE key = ?"));
    remove.bindText(1, storage::nameKey(login));
    remove.run();
    if (session.connection().changes() == 0)
        throw errors::missingOrDenied(QStringLiteral("drop"), QStringLiteral("login"), login);
}

void setRoleMember(SessionState &session, const QString &login, const QString &role, bool member)
{
    const auto known = std::find_if(kRoles.begin(), kRoles.end(), [&](const char *name) {
        return role.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    });
    if (known == kRoles.end())
        throw errors::notAFixedRole(role);
    const QString column = QLatin1String(*known);
    // Only sysadmin hands out sysadmin; securityadmin manages the other roles.
    if (!session.login.sysadmin && (column == QLatin1String("sysadmin") || !session.login.securityadmin))
        throw errors::noPermission();
    if (!loginExists(session, login))
        throw errors::notAValidLogin(login);
    updateLogin(session, login, column, member ? 1 : 0);
}

} // namespace tsql::executor
