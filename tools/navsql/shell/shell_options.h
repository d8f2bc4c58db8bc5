// navsql's command line.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace navsql {

struct ShellOptions {
    QString server;
    QString user = QStringLiteral("sa");
    QString password;            // -P; without it SQLCMDPASSWORD is read
    bool passwordGiven = false;
    QString database = QStringLiteral("master");
    QStringList inputFiles;      // -i, in the order to run them
    QString query;               // -Q
    bool exitOnError = false;    // -b
    QString saPassword;          // --sa-password: sa of a data folder created now
    int serverVersion = 16;      // --server-version: major version of a new data folder
    int headers = 0;             // -h: rows between column headings; 0 once per result set, -1 none
    bool trimSpaces = false;     // -W
    QString separator = QStringLiteral("\t"); // -s
    QString outputFile;          // -o
    QList<QPair<QString, QString>> variables; // -v name=value, in order
    bool quotedIdentifier = false; // -I
    int inputCodePage = 65001;   // -f
    int outputCodePage = 65001;
    int loginTimeout = 0;        // -l seconds; 0: the driver's default
    int queryTimeout = 0;        // -t seconds; 0: no limit
    bool help = false;
};

// Parses the arguments after the program name. Returns false with a message
// in *error when they are incomplete, unknown or out of range.
bool parseShellOptions(const QStringList &arguments, ShellOptions *options, QString *error);

// The --help text.
QString shellUsage();

} // namespace navsql
