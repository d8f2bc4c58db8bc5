// navsql --serve finds the data folder it serves as the other programs find
// the site, and keeps an sa without password off the network.
#include "navsql_support.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

using navsqltest::NavsqlRun;

namespace {

// Starts navsql --serve with args in folder; returns what it printed once
// serving (or everything when it stopped), and stops the process.
QString serveLine(const QString &folder, const QStringList &args, const QString &siteEnvironment)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder + "/runtime");
    environment.remove("NAVIRKO_SITE");
    if (!siteEnvironment.isEmpty())
        environment.insert("NAVIRKO_SITE", siteEnvironment);
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql"), args);
    QString out;
    while (p.waitForReadyRead(30000)) {
        out += QString::fromUtf8(p.readAllStandardOutput());
        if (out.contains(" on "))
            break;
    }
    p.kill();
    p.waitForFinished();
    return out + QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

TEST_F(NavsqlRun, ServeTakesTheSiteDataFolderUnlessOneIsGiven)
{
    QDir(folder.path()).mkpath("runtime");
    const QString site = folder.filePath("site");
    const QString other = folder.filePath("other");
    const struct {
        QStringList args;
        QString siteEnvironment;
        QString served;
    } cases[] = {
        {{"--serve", "--port", "0", other}, {}, other},
        {{"--serve", "--port", "0", "--dir", site}, {}, site + "/data"},
        {{"--dir", site, "--serve", "--port", "0", other}, {}, other},
        {{"--serve", "--port", "0"}, site, site + "/data"},
    };
    for (const auto &c : cases) {
        const QString printed = serveLine(folder.path(), c.args, c.siteEnvironment);
        EXPECT_TRUE(printed.startsWith("navsql: serving " + c.served + " on 127.0.0.1:"))
            << c.args.join(' ').toStdString() << ": " << printed.toStdString();
    }
}

TEST_F(NavsqlRun, ServeRefusesTheNetworkWhileSaHasNoPassword)
{
    QDir(folder.path()).mkpath("runtime");
    const QString blank = folder.filePath("blank");
    const QString printed = serveLine(folder.path(), {"--serve", "--port", "0", "--listen", "0.0.0.0", blank}, {});
    EXPECT_TRUE(printed.contains("sa has no password; give it one before serving on 0.0.0.0")) << printed.toStdString();

    const QString guarded = folder.filePath("guarded");
    ASSERT_EQ(run({"-S", "embedded:" + guarded, "--sa-password", "Gizli.123", "-P", "Gizli.123", "-Q", "SELECT 1"}).exitCode, 0);
    EXPECT_TRUE(serveLine(folder.path(), {"--serve", "--port", "0", "--listen", "0.0.0.0", guarded}, {})
                    .startsWith("navsql: serving " + guarded + " on 0.0.0.0:"));
}
