// Connect options of the embedded driver: "KEY=VALUE;KEY=VALUE".
#pragma once

#include <QString>

namespace tsql {

struct DriverConnectOptions {
    QString database = QStringLiteral("master"); // DATABASE: database to start in
    QString programFolder;                       // PROGRAM_DIR: base of relative data folders
    QString saPassword;                          // SA_PASSWORD: sa's password of a new folder
    int serverVersion = 16;                      // SERVER_VERSION: major version of a new folder
};

// Parses the options; unknown keys and malformed entries are reported in
// *error (first one) and make the result unusable for the caller.
DriverConnectOptions parseConnectOptions(const QString &options, QString *error);

} // namespace tsql
