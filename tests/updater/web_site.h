#pragma once
// The updater's program folder beside an update server on loopback that
// serves a site folder.
#include "updater_fixture.h"
#include "web_test_server.h"

#include "updater/module_set.h"

#include <QCryptographicHash>

namespace navirko::updater {

class WebSiteFixture : public UpdaterFixture {
protected:
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        for (const char *variable : {"http_proxy", "HTTP_PROXY"})
            qunsetenv(variable); // the main window reads the system proxy: loopback goes direct
        ASSERT_TRUE(site.isValid());
        server = std::make_unique<WebTestServer>(site.path());
        ASSERT_TRUE(server->listen());
        SetUpdateServer(server->address());
        writeIni({"ServerAdi=embedded"});
    }

    // A file of the update server's folder.
    void publish(const QString &name, const QByteArray &bytes) const
    {
        QFile file(site.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // "Versiyonlar.txt" with lines, CR LF.
    void publishVersions(const QStringList &lines) const
    {
        publish(QStringLiteral("Versiyonlar.txt"), lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    static QString sha256(const QByteArray &bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }

    QTemporaryDir site;
    std::unique_ptr<WebTestServer> server;
};

} // namespace navirko::updater
