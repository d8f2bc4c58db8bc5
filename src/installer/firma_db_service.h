// The installer's work without a window: connect to the server, create the
// company registry database with FIRMALAR, the suite's login and the module
// tables, and save the connection settings. Speaks through a Prompter.
#pragma once

#include "dataaccess/connection.h"

#include <QString>

#include <optional>

namespace navirko {

class Prompter;

class FirmaDBService {
public:
    struct ConnectionFields {
        QString server, user, password;
    };

    explicit FirmaDBService(Prompter &prompter);

    // Reads Navirko.ini. Returns the server, SqlUser and SqlPassword when a
    // server is set; otherwise reports that none is and returns nothing.
    std::optional<ConnectionFields> readSettings();

    // Connects to master with the fields (throws dataaccess::DataAccessError
    // and reports nothing when that fails), takes the server as ServerName
    // and reports whether the registry database exists.
    void connectServer(const ConnectionFields &fields);

    bool isConnected() const { return dbFirma.isOpen(); }
    const QString &serverName() const { return ServerName; }
    dataaccess::Connection &connection() { return dbFirma; }

    // Creates what is missing of the registry database, FIRMALAR, the
    // suite's login and the module tables. Errors of the login and the
    // module tables propagate; the first two steps ignore theirs.
    void createFirmaDB();

    // createFirmaDB when connected, then connectServer in every case.
    void createAndReconnect(const ConnectionFields &fields);

    // Writes ServerName with user and password into Navirko.ini; when not
    // connected it only reports that a connection is needed first.
    void saveSettings(const QString &user, const QString &password);

private:
    Prompter &m_prompter;
    dataaccess::Connection dbFirma;
    QString ServerName;
};

} // namespace navirko
