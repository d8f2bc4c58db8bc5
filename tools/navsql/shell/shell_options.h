// navsql's command line.
#pragma once

#include <QString>
#include <QStringList>

namespace navsql {

struct ShellOptions {
    QString server;
    QString user = QStringLiteral("sa");
    QString password;
    QString database = QStringLiteral("master");
    QString inputFile;        // -i
    QString query;            // -Q
    bool exitOnError = false; // -b
    QString saPassword;       // --sa-password: sa of a data folder created now
    int serverVersion = 16;   // --server-version: major version of a new data folder
    bool help = false;
};

// Parses the arguments after the program name. Returns false with a message
// in *error when they are incomplete or unknown.
bool parseShellOptions(const QStringList &arguments, ShellOptions *options, QString *error);

// The --help text.
QString shellUsage();

} // namespace navsql
