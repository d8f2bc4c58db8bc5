#pragma once
// A site of the embedded engine beside the loopback update server, and
// navirko modules run on it while the server answers.
#include "embedded_site.h"
#include "web_test_server.h"

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>

namespace navirko::updater {

class WebCommandSite : public EmbeddedSiteFixture {
protected:
    void SetUp() override
    {
        EmbeddedSiteFixture::SetUp();
        ASSERT_TRUE(site.isValid());
        server = std::make_unique<WebTestServer>(site.path());
        ASSERT_TRUE(server->listen());
    }

    void publish(const QString &name, const QByteArray &bytes) const
    {
        QFile file(site.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Runs navirko modules --dir SITE --update-server SERVER arguments while
    // the server answers; exit code and stdout.
    std::pair<int, QString> navirko(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("TMPDIR", temp.path());
        environment.remove("http_proxy");
        environment.remove("HTTP_PROXY");
        process.setProcessEnvironment(environment);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"),
                      QStringList{"modules", "--dir", folder.path(), "--update-server", server->address()}
                          + arguments);
        if (process.waitForStarted())
            loop.exec();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())
                                        + QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir site;
    QTemporaryDir runtime;
    std::unique_ptr<WebTestServer> server;
};

} // namespace navirko::updater
