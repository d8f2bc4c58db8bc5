#pragma once
// The suite's SQL login: created when missing, with Turkish as its language
// and the server roles sysadmin and diskadmin.
#include <QString>

namespace dataaccess {
class Connection;
} // namespace dataaccess

namespace navirko {

// Makes sure login Uadi exists with ActiveEdition().SqlPassword, language
// Turkish and the roles sysadmin and diskadmin. The login is created only
// when missing and YeniUserAc1 is set: on servers above major version 8 with
// CREATE LOGIN (default database master), on older ones with sp_addlogin
// (default database ActiveEdition().RegistryDatabase). An existing login gets
// its language set again; its password is not changed. Errors of the server
// propagate as dataaccess::DataAccessError; steps already done stay done.
void ServerRoluVer(const QString &Uadi, bool YeniUserAc1, dataaccess::Connection &connection);

} // namespace navirko
