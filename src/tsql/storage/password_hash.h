// Login passwords: salted PBKDF2-HMAC-SHA256 digests, never the clear text.
#pragma once

#include <QString>

namespace tsql::storage {

// Digest text "pbkdf2-sha256$iterations$salthex$hashhex" with a fresh salt.
QString hashPassword(const QString &password);
// True when password matches a digest made by hashPassword. A match is
// remembered for the process (not the password itself), so checking it again
// is cheap.
bool verifyPassword(const QString &password, const QString &digest);

} // namespace tsql::storage
