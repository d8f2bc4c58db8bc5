// The --serve command line and the server's event loop.
#include "navsql/serve/serve_command.h"

#include "tsql/engine/server.h"
#include "tsql/engine/server_message.h"
#include "tsql/engine/session.h"
#include "tsql/tds/tds_server.h"

#include <QCoreApplication>
#include <QDir>

namespace navsql {

bool isServeCommand(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--serve");
}

bool parseServeOptions(const QStringList &arguments, const QString &site, ServeOptions *options, QString *error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--serve"))
            continue;
        if (argument == QLatin1String("--port") || argument == QLatin1String("--listen")) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("%1 needs a value").arg(argument);
                return false;
            }
            const QString value = arguments[++i];
            if (argument == QLatin1String("--port")) {
                bool ok = false;
                const uint port = value.toUInt(&ok);
                if (!ok || port > 65535) {
                    *error = QStringLiteral("invalid port '%1'").arg(value);
                    return false;
                }
                options->port = static_cast<quint16>(port);
            } else if (!options->listen.setAddress(value)) {
                *error = QStringLiteral("invalid listen address '%1'").arg(value);
                return false;
            }
        } else if (argument.startsWith(QLatin1Char('-')) || !options->dataFolder.isEmpty()) {
            *error = QStringLiteral("unexpected argument '%1'").arg(argument);
            return false;
        } else {
            options->dataFolder = argument;
        }
    }
    if (options->dataFolder.isEmpty())
        options->dataFolder = QDir(site).filePath(QStringLiteral("data"));
    return true;
}

QString serveUsage()
{
    return QStringLiteral("usage: navsql --serve [--port N] [--listen ADDRESS] [--dir SITE] [DATAFOLDER]\n"
                          "  serves the embedded engine of DATAFOLDER (default: the site's data folder)\n"
                          "  to SQL Server clients (TDS 7.1-7.4)\n"
                          "  --port N          TCP port (default 1433; 0 picks a free one)\n"
                          "  --listen ADDRESS  address to listen on (default 127.0.0.1)\n");
}

namespace {

// Whether sa logs in with an empty password.
bool saHasNoPassword(const std::shared_ptr<tsql::Server> &engine)
{
    try {
        tsql::Session::connect(engine, QStringLiteral("sa"), QString());
        return true;
    } catch (const tsql::Error &) {
        return false; // a password is set, or sa cannot log in at all
    }
}

} // namespace

int runServe(const QStringList &arguments, const QString &site, QTextStream &out, QTextStream &err)
{
    ServeOptions options;
    QString error;
    if (!parseServeOptions(arguments, site, &options, &error)) {
        err << "navsql: " << error << "\n\n" << serveUsage();
        return 2;
    }
    const QString folder = QDir(options.dataFolder).absolutePath();
    std::shared_ptr<tsql::Server> engine;
    try {
        engine = tsql::Server::open(folder);
    } catch (const tsql::Error &e) {
        err << "navsql: " << e.message().text << "\n";
        return 1;
    }
    if (!options.listen.isLoopback() && saHasNoPassword(engine)) {
        err << "navsql: sa has no password; give it one before serving on " << options.listen.toString() << "\n";
        return 1;
    }
    tsql::tds::TdsServer server(engine);
    if (!server.listen(options.listen, options.port)) {
        err << "navsql: cannot listen on " << options.listen.toString() << ":" << options.port << ": "
            << server.errorString() << "\n";
        return 1;
    }
    out << "navsql: serving " << folder << " on " << server.serverAddress().toString() << ":" << server.serverPort()
        << Qt::endl;
    return QCoreApplication::exec();
}

} // namespace navsql
