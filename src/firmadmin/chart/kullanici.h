// The check of the authorisation dialog: a user of RIGHTS with the right
// password and the right to change account levels.
#pragma once

#include <QString>

namespace dataaccess {
class Connection;
}

namespace navirko {

// True when RIGHTS has the login, its USER_PASS without trailing blanks
// equals password exactly (letter case included), and the user is an
// administrator (SUPERVIZOR "A") or holds the right DIGER23 "Y". A database
// without DIGER23 grants administrators only. Throws DataAccessError.
bool Kullanici(dataaccess::Connection &company, const QString &login, const QString &password);

} // namespace navirko
