#pragma once
// A small HTTP/1.1 update server on loopback: serves a folder under
// /Navirko/OEM/Bayi/ (GET and HEAD), the change notes page from
// "versiondetay_MODULE.txt" files, and plays faults per file name.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace navirko::updater {

class WebTestServer : public QObject {
public:
    enum class Fault {
        None,
        NotFound,         // 404 for GET and HEAD
        ServerError,      // 500 with an HTML page
        HeadNotFound,     // 404 for HEAD only
        HeadServerError,  // 500 for HEAD only
        Slow,             // the body in small pieces with pauses
        CutMidBody,       // the connection closes after half the announced body
        ShortLength,      // Content-Length announces half the body
        HtmlPage,         // 200 with an HTML error page instead of the file
        Silent,           // the request is taken and never answered
    };

    struct Request {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    explicit WebTestServer(QString folder, QObject *parent = nullptr);
    ~WebTestServer() override;

    // Listens on 127.0.0.1 (port 0: any free port); false when it cannot.
    bool listen(quint16 port = 0);
    // "http://127.0.0.1:PORT"
    QString address() const;

    // Plays fault for requests of fileName; times > 0 limits it to the next
    // that many GET requests (HEAD faults count HEAD requests).
    void setFault(const QString &fileName, Fault fault, int times = -1);

    // Requests received, in order.
    QList<Request> requests;
    // How many requests of method went to a target ending in fileName.
    int count(const QByteArray &method, const QString &fileName) const;

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    Fault takeFault(const QString &fileName, const QByteArray &method);

    struct FaultPlan {
        Fault fault = Fault::None;
        int times = -1;
    };

    QString m_folder;
    QTcpServer *m_server;
    QMap<QString, FaultPlan> m_faults;
};

// A forwarding HTTP proxy on loopback for absolute-form requests; records
// the targets it forwarded.
class TestForwardProxy : public QObject {
public:
    explicit TestForwardProxy(QObject *parent = nullptr);
    ~TestForwardProxy() override;
    bool listen();
    quint16 port() const;
    QList<QByteArray> forwarded;

private:
    void onConnection();
    QTcpServer *m_server;
};

} // namespace navirko::updater
