// Connect options of the embedded driver: "KEY=VALUE;KEY=VALUE", a value
// that may hold ';', '}' or outer blanks written in braces: "KEY={a;b }".
#pragma once

#include <QString>

namespace tsql {

struct DriverConnectOptions {
    QString database = QStringLiteral("master"); // DATABASE: database to start in
    QString programFolder;                       // PROGRAM_DIR: base of relative data folders
    QString saPassword;                          // SA_PASSWORD: sa's password of a new folder
    int serverVersion = 16;                      // SERVER_VERSION: major version of a new folder
};

// Parses the options; the first unknown key or malformed entry is reported
// in *error by its key alone (never its value) and makes the result
// unusable for the caller.
DriverConnectOptions parseConnectOptions(const QString &options, QString *error);

// value in braces, '}' doubled: taken back exactly by parseConnectOptions.
QString quoteConnectOptionValue(const QString &value);

} // namespace tsql
