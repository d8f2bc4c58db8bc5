// Logins and fixed server roles in master's nv_logins, changed the same way
// by the login statements and by the login system procedures.
#pragma once

#include <QString>

namespace tsql {
class SessionState;
}

namespace tsql::executor {

// 15247 unless the session's login may manage logins (sysadmin, securityadmin).
void requireLoginAdmin(const SessionState &session);

// Official language name for a name or alias ("Türkçe" -> "Turkish"); 15033 when unknown.
QString officialLanguage(const QString &language);

struct NewLogin {
    QString name;
    QString password;  // clear text, stored only as a salted hash
    QString database = QStringLiteral("master");
    QString language = QStringLiteral("us_english");
};
// 15025 when the login exists.
void addLogin(SessionState &session, const NewLogin &login);
// Each raises 15151 when the login does not exist.
void setLoginPassword(SessionState &session, const QString &login, const QString &password);
void setLoginDatabase(SessionState &session, const QString &login, const QString &database);
void setLoginLanguage(SessionState &session, const QString &login, const QString &language);
void renameLogin(SessionState &session, const QString &login, const QString &newName);
void dropLogin(SessionState &session, const QString &login);
bool loginExists(SessionState &session, const QString &login);

// Fixed server roles: sysadmin, securityadmin, serveradmin, setupadmin,
// processadmin, diskadmin, dbcreator, bulkadmin. 15412 for another name,
// 15007 for an unknown login, 15247 without the right to change the role.
void setRoleMember(SessionState &session, const QString &login, const QString &role, bool member);

} // namespace tsql::executor
