// HTTP requests on Qt Network, waited for in a local event loop.
#include "updater/web/web_client.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace navirko::updater {
namespace {

// A transfer that moves no byte for this long fails.
constexpr int kStallTimeoutMs = 60000;
// Bytes a download holds in memory before it is written to its file.
constexpr qint64 kDownloadBuffer = 256 * 1024;

// The windows take input meanwhile: their "&Vazgeç" can cut a request off
// (the windows disable whatever else could start one).
void Wait(QNetworkReply *reply)
{
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

int Status(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Throws for a failed request, and for a body shorter or longer than the
// length the server announced for an unencoded body (a connection closed
// early can end without an error of its own).
void ThrowOnError(const QNetworkReply *reply, qint64 received)
{
    if (reply->error() != QNetworkReply::NoError) {
        const int status = Status(reply);
        QString text = reply->errorString();
        if (status != 0)
            text = QStringLiteral("HTTP %1: %2").arg(status).arg(text);
        throw WebError(text, status);
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (reply->operation() == QNetworkAccessManager::GetOperation && length.isValid()
        && !reply->hasRawHeader("Content-Encoding") && length.toLongLong() != received)
        throw WebError(QStringLiteral("%1: %2 of %3 bytes received")
                           .arg(reply->url().toString())
                           .arg(received)
                           .arg(length.toLongLong()),
                       0);
}

} // namespace

WebError::WebError(const QString &text, int status)
    : std::runtime_error(text.toStdString())
    , m_status(status)
{
}

struct WebClient::Headers {
    QList<QPair<QByteArray, QByteArray>> values;
};

struct WebClient::Impl {
    QNetworkAccessManager manager;
    std::unique_ptr<Headers> headers;
    WebProxy proxy;
    QPointer<QNetworkReply> pending; // the request being waited for

    std::unique_ptr<QNetworkReply> send(const QByteArray &verb, const QString &url)
    {
        QNetworkRequest request{QUrl(url)};
        for (const auto &[name, value] : headers->values)
            request.setRawHeader(name, value);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setTransferTimeout(kStallTimeoutMs);
        QNetworkReply *reply = verb == "HEAD" ? manager.head(request) : manager.get(request);
        pending = reply;
        return std::unique_ptr<QNetworkReply>(reply);
    }
};

std::unique_ptr<WebClient> WebClient::ForPages(const WebProxy &proxy)
{
    auto headers = std::make_unique<Headers>();
    headers->values = {{"Accept", "text/html, */*"},
                       {"Cache-Control", "no-cache"},
                       {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
    return std::unique_ptr<WebClient>(new WebClient(std::move(headers), proxy));
}

std::unique_ptr<WebClient> WebClient::ForArchives(const WebProxy &proxy)
{
    auto headers = std::make_unique<Headers>();
    headers->values = {{"Cache-Control", "no-cache"}, {"User-Agent", "WebCopy"}};
    return std::unique_ptr<WebClient>(new WebClient(std::move(headers), proxy));
}

WebClient::WebClient(std::unique_ptr<Headers> headers, const WebProxy &proxy)
    : m(std::make_unique<Impl>())
{
    m->headers = std::move(headers);
    m->manager.setCookieJar(new QNetworkCookieJar(&m->manager)); // cookies accepted for the client's life
    setProxy(proxy);
}

WebClient::~WebClient() = default;

void WebClient::setProxy(const WebProxy &proxy)
{
    m->proxy = proxy;
    if (proxy.enabled)
        m->manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, quint16(proxy.port.toUInt())));
    else
        m->manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

const WebProxy &WebClient::proxy() const
{
    return m->proxy;
}

void WebClient::abort()
{
    if (m->pending)
        m->pending->abort();
}

QByteArray WebClient::Get(const QString &url)
{
    const std::unique_ptr<QNetworkReply> reply = m->send("GET", url);
    Wait(reply.get());
    const QByteArray body = reply->readAll();
    ThrowOnError(reply.get(), body.size());
    return body;
}

qint64 WebClient::Head(const QString &url)
{
    const std::unique_ptr<QNetworkReply> reply = m->send("HEAD", url);
    Wait(reply.get());
    ThrowOnError(reply.get(), 0);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

void WebClient::Download(const QString &url, const QString &fileName, const Progress &progress)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw WebError(QStringLiteral("%1: %2").arg(fileName, file.errorString()), 0);
    const std::unique_ptr<QNetworkReply> reply = m->send("GET", url);
    reply->setReadBufferSize(kDownloadBuffer);
    QString writeError;
    qint64 received = 0;
    const auto drain = [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (writeError.isEmpty() && file.write(chunk) != chunk.size()) {
            writeError = QStringLiteral("%1: %2").arg(fileName, file.errorString());
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, drain);
    if (progress)
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, progress);
    Wait(reply.get());
    drain();
    if (!writeError.isEmpty())
        throw WebError(writeError, 0);
    ThrowOnError(reply.get(), received);
    if (!file.flush())
        throw WebError(QStringLiteral("%1: %2").arg(fileName, file.errorString()), 0);
}

} // namespace navirko::updater
