// The suite's production path against the served engine: navirko reaches it
// through QODBC and FreeTDS with ServerAdi=HOST,PORT, installs a site and
// creates a company; navsql runs a script the same way.
#include "e2e/served_engine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using e2e::ClientRun;
using e2e::ServedEngine;

namespace {

const QString navirkoPath = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko");
const QString navsqlPath = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql");

class ServedSite : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString error = engine.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        server = QStringLiteral("127.0.0.1,%1").arg(engine.port());
    }

    ServedEngine engine;
    QString server;
};

} // namespace

TEST_F(ServedSite, InstallerAndCompanyCreationRunOverTheNetwork)
{
    const QString site = engine.dir("site");
    const ClientRun install = engine.run(navirkoPath, {"install", "--dir", site, "--server", server, "--user", "sa",
                                                       "--password", ServedEngine::saPassword});
    ASSERT_EQ(install.exitCode, 0) << install.out.toStdString() << install.err.toStdString();
    const ClientRun create = engine.run(navirkoPath, {"company", "--dir", site, "create", "--name", "Deneme", "--year", "2026"});
    ASSERT_EQ(create.exitCode, 0) << create.out.toStdString() << create.err.toStdString();
    const ClientRun list = engine.run(navirkoPath, {"company", "--dir", site, "list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(list.out.contains("DENEME2026")) << list.out.toStdString();

    const ClientRun tables = engine.run(navsqlPath, {"-S", server, "-U", "sa", "-P", ServedEngine::saPassword, "-d",
                                                     "DENEME2026", "-Q", "SELECT COUNT(*) AS N FROM HSPLAN WHERE HKOD LIKE '1%'"});
    EXPECT_EQ(tables.exitCode, 0) << tables.err.toStdString();
    EXPECT_FALSE(tables.out.contains("\n0\n")) << tables.out.toStdString();
}
