// navsql --serve [--port N] [--listen ADDRESS] [DATAFOLDER]: serves the data
// folder's engine (the site's "data" when none is given) over TDS until the
// process is stopped.
#pragma once

#include <QHostAddress>
#include <QStringList>
#include <QTextStream>

namespace navsql {

struct ServeOptions {
    QString dataFolder;
    quint16 port = 1433;                       // 0: any free port (printed)
    QHostAddress listen = QHostAddress::LocalHost;
};

// Parses the arguments after --serve (the site's --dir already taken out);
// false with a message in *error.
bool parseServeOptions(const QStringList &arguments, const QString &site, ServeOptions *options, QString *error);

QString serveUsage();

// True when the command line starts with --serve.
bool isServeCommand(const QStringList &arguments);

// Parses, opens the data folder and serves; prints "navsql: serving FOLDER on
// ADDRESS:PORT" once listening. Returns the exit code (2 for wrong usage, 1
// when the folder cannot be opened or the port not bound).
int runServe(const QStringList &arguments, const QString &site, QTextStream &out, QTextStream &err);

} // namespace navsql
