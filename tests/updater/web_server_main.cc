// The loopback update server as a program, for trying the updater by hand
// and for the download benchmark: serves FOLDER under /Navirko/OEM/Bayi/.
//   updater_web_server FOLDER [PORT] [FILE=FAULT ...]
// FAULT: notfound, error, headnotfound, headerror, slow, cut, short, html.
#include "web_test_server.h"

#include <QCoreApplication>
#include <QMap>

#include <cstdio>

int main(int argc, char *argv[])
{
    using navirko::updater::WebTestServer;
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: updater_web_server FOLDER [PORT] [FILE=FAULT ...]\n", stderr);
        return 2;
    }
    const QMap<QString, WebTestServer::Fault> faults = {
        {"notfound", WebTestServer::Fault::NotFound},     {"error", WebTestServer::Fault::ServerError},
        {"headnotfound", WebTestServer::Fault::HeadNotFound}, {"headerror", WebTestServer::Fault::HeadServerError},
        {"slow", WebTestServer::Fault::Slow},             {"cut", WebTestServer::Fault::CutMidBody},
        {"short", WebTestServer::Fault::ShortLength},     {"html", WebTestServer::Fault::HtmlPage},
    };
    WebTestServer server(arguments[0]);
    for (const QString &argument : arguments.mid(2)) {
        const QString fault = argument.section('=', 1);
        if (!faults.contains(fault)) {
            std::fprintf(stderr, "unknown fault: %s\n", qPrintable(argument));
            return 2;
        }
        server.setFault(argument.section('=', 0, 0), faults[fault]);
    }
    if (!server.listen(quint16(arguments.value(1).toUInt()))) {
        std::fputs("cannot listen\n", stderr);
        return 1;
    }
    std::printf("%s\n", qPrintable(server.address()));
    std::fflush(stdout);
    return app.exec();
}
