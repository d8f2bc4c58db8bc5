// HTTP of the updater against the loopback server: headers, answers and
// errors, the streamed download, and the proxy used only when enabled.
#include "web_site.h"

#include "updater/web/web_client.h"

namespace navirko::updater {
namespace {

using WebClientTest = WebSiteFixture;

QString Url(const WebTestServer &server, const QString &name)
{
    return server.address() + "/Navirko/OEM/Bayi/" + name;
}

TEST_F(WebClientTest, GetAndHeadSendTheHeadersAndRaiseOnErrors)
{
    publish("Versiyonlar.txt", "KELVAMO=8.48\r\n");
    const auto http = WebClient::ForPages();
    EXPECT_EQ(http->Get(Url(*server, "Versiyonlar.txt")), "KELVAMO=8.48\r\n");
    EXPECT_EQ(http->Head(Url(*server, "Versiyonlar.txt")), 14);
    ASSERT_EQ(server->requests.size(), 2);
    const WebTestServer::Request &get = server->requests[0];
    EXPECT_EQ(get.headers.value("accept"), "text/html, */*");
    EXPECT_EQ(get.headers.value("cache-control"), "no-cache");
    EXPECT_EQ(get.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(server->requests[1].method, "HEAD");

    const struct {
        const char *name;
        QString url;
        WebTestServer::Fault fault;
        int status;
    } failures[] = {
        {"missing file", Url(*server, "YOK.rar"), WebTestServer::Fault::None, 404},
        {"server error", Url(*server, "Versiyonlar.txt"), WebTestServer::Fault::ServerError, 500},
        {"nobody listening", "http://127.0.0.1:1/Navirko/OEM/Bayi/Versiyonlar.txt", WebTestServer::Fault::None, 0},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        server->setFault("Versiyonlar.txt", f.fault);
        for (const bool head : {false, true}) {
            try {
                if (head)
                    http->Head(f.url);
                else
                    http->Get(f.url);
                ADD_FAILURE() << "no error";
            } catch (const WebError &error) {
                EXPECT_EQ(error.status(), f.status) << error.what();
            }
        }
    }
}

TEST_F(WebClientTest, DownloadStreamsIntoTheFileAndFailsOnACutBody)
{
    QByteArray archive(300000, '\0');
    for (qsizetype i = 0; i < archive.size(); ++i)
        archive[i] = char(i * 7 % 251);
    publish("KELVAMO.rar", archive);
    const auto copy = WebClient::ForArchives();
    for (const auto fault : {WebTestServer::Fault::None, WebTestServer::Fault::Slow}) {
        server->setFault("KELVAMO.rar", fault);
        qint64 lastDone = -1;
        qint64 lastTotal = -1;
        copy->Download(Url(*server, "KELVAMO.rar"), path("KELVAMO.tmp"), [&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
        });
        EXPECT_EQ(readFile("KELVAMO.tmp"), archive);
        EXPECT_EQ(lastDone, archive.size());
        EXPECT_EQ(lastTotal, archive.size());
    }
    EXPECT_EQ(server->requests.last().headers.value("user-agent"), "WebCopy");

    server->setFault("KELVAMO.rar", WebTestServer::Fault::CutMidBody);
    EXPECT_THROW(copy->Download(Url(*server, "KELVAMO.rar"), path("KELVAMO.tmp")), WebError);
    EXPECT_LT(readFile("KELVAMO.tmp").size(), archive.size());
    server->setFault("KELVAMO.rar", WebTestServer::Fault::NotFound);
    EXPECT_THROW(copy->Download(Url(*server, "KELVAMO.rar"), path("KELVAMO.tmp")), WebError);
    EXPECT_THROW(copy->Download(Url(*server, "KELVAMO.rar"), path("no/such/folder/KELVAMO.tmp")), WebError);
}

TEST_F(WebClientTest, ProxyIsUsedOnlyWhenEnabled)
{
    publish("Versiyonlar.txt", "KELVAMO=8.48\r\n");
    TestForwardProxy proxy;
    ASSERT_TRUE(proxy.listen());
    const QString url = Url(*server, "Versiyonlar.txt");
    const auto http = WebClient::ForPages({true, "127.0.0.1", QString::number(proxy.port())});
    EXPECT_EQ(http->Get(url), "KELVAMO=8.48\r\n");
    EXPECT_EQ(proxy.forwarded, QList<QByteArray>{url.toLatin1()});
    EXPECT_EQ(server->requests.size(), 1);

    http->setProxy({false, "127.0.0.1", QString::number(proxy.port())});
    EXPECT_EQ(http->Get(url), "KELVAMO=8.48\r\n");
    EXPECT_EQ(proxy.forwarded.size(), 1);
    EXPECT_EQ(server->requests.size(), 2);
}

} // namespace
} // namespace navirko::updater
