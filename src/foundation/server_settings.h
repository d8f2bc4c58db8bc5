#pragma once
// Connection settings of section SERVER in Navirko.ini in the program folder.
#include <QString>

namespace navirko {

// ProgramFolder() + "/Navirko.ini".
QString ServerSettingsPath();

// Reads ServerAdi into ServerName (kept when the key is missing), DBUSER into
// ActiveEdition().SqlUser ("NAVIRKO" when missing) and the unscrambled DBPASS
// into ActiveEdition().SqlPassword (empty when missing). A missing or
// unreadable file reads as empty. Values are taken exactly as the file has
// them.
void ReadServerSettings(QString &ServerName);

// Writes ServerAdi, DBUSER and the scrambled password as DBPASS, in that
// order; the password is cut to 255 characters first. Throws
// SettingsFileError naming the file when it cannot be written, and, before
// writing anything, when the scrambled password could not be read back
// unchanged (it holds a NUL, CR or LF, or begins or ends with a blank).
void WriteServerSettings(const QString &server, const QString &user, const QString &password);

} // namespace navirko
