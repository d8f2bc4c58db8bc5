#pragma once
// HTTP of the updater: a text by GET, status and length by HEAD, a file by
// GET streamed to disk. Each call waits for its answer in a local event loop;
// the windows repaint and take input meanwhile, so abort() can end the wait.
#include "updater/web/web_proxy.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace navirko::updater {

// A failed request: no connection, or an error status (status() then holds it).
class WebError : public std::runtime_error {
public:
    WebError(const QString &text, int status);
    int status() const { return m_status; }

private:
    int m_status;
};

class WebClient {
public:
    // The client of the version list, the change notes and the size probes:
    // Accept "text/html, */*", Cache-Control "no-cache", User-Agent
    // "Mozilla/3.0 (compatible; Indy Library)".
    static std::unique_ptr<WebClient> ForPages(const WebProxy &proxy = {});
    // The client of the module archives' downloads: User-Agent "WebCopy",
    // never cached.
    static std::unique_ptr<WebClient> ForArchives(const WebProxy &proxy = {});

    ~WebClient();
    WebClient(const WebClient &) = delete;
    WebClient &operator=(const WebClient &) = delete;

    // Host and port of proxy are used when it is enabled; otherwise none.
    void setProxy(const WebProxy &proxy);
    const WebProxy &proxy() const;

    // Cuts off the request being waited for: it fails with WebError.
    void abort();

    // Body of a successful GET. Throws WebError.
    QByteArray Get(const QString &url);

    // Content length of a successful HEAD, -1 when the server sends none.
    // Throws WebError (a 404 too; status() tells).
    qint64 Head(const QString &url);

    // Streams the body of a GET into fileName (created or overwritten);
    // progress gets bytes done and the total (-1 while unknown). Throws
    // WebError when the transfer fails or the file cannot be written; the
    // file then holds what arrived.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    void Download(const QString &url, const QString &fileName, const Progress &progress = {});

private:
    struct Headers;
    explicit WebClient(std::unique_ptr<Headers> headers, const WebProxy &proxy);
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace navirko::updater
