// The loopback update server and forwarding proxy of the web tests.
#include "web_test_server.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace navirko::updater {
namespace {

const char *const kFolderPath = "/Navirko/OEM/Bayi/";
constexpr qsizetype kSlowPiece = 16 * 1024;
constexpr int kSlowPauseMs = 5;

QByteArray Head(int status, const char *reason, qint64 length, const char *type = "application/octet-stream")
{
    return QByteArray("HTTP/1.1 ") + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type
           + "\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
}

QByteArray ErrorPage(int status)
{
    return "<html><head><title>" + QByteArray::number(status)
           + "</title></head><body><h1>Sunucu hatası</h1></body></html>";
}

// Writes body in pieces with pauses, then closes.
void WriteSlowly(QTcpSocket *socket, QByteArray body)
{
    auto rest = std::make_shared<QByteArray>(std::move(body));
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, rest, timer] {
        if (rest->isEmpty()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(rest->left(kSlowPiece));
        rest->remove(0, kSlowPiece);
    });
    timer->start(kSlowPauseMs);
}

} // namespace

WebTestServer::WebTestServer(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &WebTestServer::onConnection);
}

WebTestServer::~WebTestServer() = default;

bool WebTestServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

QString WebTestServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

void WebTestServer::setFault(const QString &fileName, Fault fault, int times)
{
    m_faults[fileName] = {fault, times};
}

int WebTestServer::count(const QByteArray &method, const QString &fileName) const
{
    int n = 0;
    for (const Request &request : requests)
        if (request.method == method && QUrl(QString::fromLatin1(request.target)).path().endsWith(fileName))
            ++n;
    return n;
}

void WebTestServer::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void WebTestServer::onReadable(QTcpSocket *socket)
{
    if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QByteArray head = socket->readAll();
    const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    requests.append(request);
    answer(socket, request);
}

WebTestServer::Fault WebTestServer::takeFault(const QString &fileName, const QByteArray &method)
{
    auto plan = m_faults.find(fileName);
    if (plan == m_faults.end() || plan->fault == Fault::None)
        return Fault::None;
    const bool headFault = plan->fault == Fault::HeadNotFound || plan->fault == Fault::HeadServerError;
    const bool bothFault = plan->fault == Fault::NotFound || plan->fault == Fault::ServerError;
    if (!bothFault && headFault != (method == "HEAD"))
        return Fault::None;
    const Fault fault = plan->fault;
    if (plan->times > 0 && --plan->times == 0)
        m_faults.erase(plan);
    return fault;
}

void WebTestServer::answer(QTcpSocket *socket, const Request &request)
{
    const QUrl url(QString::fromLatin1(request.target));
    const bool head = request.method == "HEAD";
    QString name = url.path();
    if (!name.startsWith(QLatin1String(kFolderPath))) {
        socket->write(Head(404, "Not Found", 0));
        socket->disconnectFromHost();
        return;
    }
    name = name.mid(int(qstrlen(kFolderPath)));
    if (name == QLatin1String("versiondetay_check.asp"))
        name = QStringLiteral("versiondetay_") + QUrlQuery(url).queryItemValue(QStringLiteral("modul")) + ".txt";

    const Fault fault = takeFault(name, request.method);
    if (fault == Fault::Silent)
        return; // the connection stays open, without an answer
    QFile file(m_folder + QLatin1Char('/') + name);
    if (fault == Fault::NotFound || fault == Fault::HeadNotFound || name.contains(QLatin1String(".."))
        || !file.open(QIODevice::ReadOnly)) {
        const QByteArray page = ErrorPage(404);
        socket->write(Head(404, "Not Found", page.size(), "text/html") + (head ? QByteArray() : page));
        socket->disconnectFromHost();
        return;
    }
    if (fault == Fault::ServerError || fault == Fault::HeadServerError) {
        const QByteArray page = ErrorPage(500);
        socket->write(Head(500, "Internal Server Error", page.size(), "text/html") + (head ? QByteArray() : page));
        socket->disconnectFromHost();
        return;
    }
    QByteArray body = file.readAll();
    if (fault == Fault::HtmlPage) {
        body = ErrorPage(200);
        socket->write(Head(200, "OK", body.size(), "text/html") + (head ? QByteArray() : body));
        socket->disconnectFromHost();
        return;
    }
    const qint64 announced = fault == Fault::ShortLength ? body.size() / 2 : body.size();
    socket->write(Head(200, "OK", announced));
    if (head) {
        socket->disconnectFromHost();
        return;
    }
    if (fault == Fault::CutMidBody) {
        socket->write(body.left(body.size() / 2));
        socket->flush();
        socket->abort();
        return;
    }
    if (fault == Fault::Slow) {
        WriteSlowly(socket, body);
        return;
    }
    socket->write(body);
    socket->disconnectFromHost();
}

TestForwardProxy::TestForwardProxy(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestForwardProxy::onConnection);
}

TestForwardProxy::~TestForwardProxy() = default;

bool TestForwardProxy::listen()
{
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 TestForwardProxy::port() const
{
    return m_server->serverPort();
}

void TestForwardProxy::onConnection()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        auto *upstream = new QTcpSocket(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client, upstream] {
            if (upstream->state() != QAbstractSocket::UnconnectedState) {
                upstream->write(client->readAll());
                return;
            }
            if (!client->peek(64 * 1024).contains("\r\n\r\n"))
                return;
            QByteArray head = client->readAll();
            const qsizetype lineEnd = head.indexOf("\r\n");
            const QList<QByteArray> first = head.left(lineEnd).split(' ');
            const QUrl target(QString::fromLatin1(first.value(1)));
            forwarded.append(first.value(1));
            const QByteArray origin = target.path(QUrl::FullyEncoded).toLatin1()
                                      + (target.hasQuery() ? "?" + target.query(QUrl::FullyEncoded).toLatin1()
                                                           : QByteArray());
            head = first.value(0) + ' ' + origin + ' ' + first.value(2) + head.mid(lineEnd);
            connect(upstream, &QTcpSocket::connected, upstream, [upstream, head] { upstream->write(head); });
            upstream->connectToHost(target.host(), quint16(target.port(80)));
        });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

} // namespace navirko::updater
