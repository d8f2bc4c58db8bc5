// The main computer's served engine holds the module archives; two
// workstations with nothing but a Navirko.ini pointing at it install the
// modules at the same time through navirko, QODBC and FreeTDS.
#include "e2e/served_engine.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using e2e::ClientRun;
using e2e::ServedEngine;

namespace {

const QString navirkoPath = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(TwoWorkstations, InstallModulesFromTheServedMainComputerAtOnce)
{
    ServedEngine engine;
    const QString error = engine.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString main = engine.dir("main");
    const ClientRun install =
        engine.run(navirkoPath, {"install", "--dir", main, "--server", QStringLiteral("127.0.0.1,%1").arg(engine.port()),
                                 "--user", "sa", "--password", ServedEngine::saPassword});
    ASSERT_EQ(install.exitCode, 0) << install.out.toStdString() << install.err.toStdString();

    QFile program(engine.dir("KELVAMO"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly) && program.write("kelvamo 8.49") == 12);
    program.close();
    const ClientRun archive = engine.run("python3", {NAVIRKO_SOURCE_DIR "/tests/tools/make_store_rar.py",
                                                     engine.dir("kelvamo.rar"), "KELVAMO=" + program.fileName()});
    ASSERT_EQ(archive.exitCode, 0) << archive.err.toStdString();
    const ClientRun stored = engine.run(navirkoPath, {"modules", "--dir", main, "store", "KELVAMO", "8.49", engine.dir("kelvamo.rar")});
    ASSERT_EQ(stored.exitCode, 0) << stored.out.toStdString() << stored.err.toStdString();

    const QStringList workstations = {engine.dir("ws1"), engine.dir("ws2")};
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString &folder : workstations) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(main + "/Navirko.ini", folder + "/Navirko.ini"));
        auto run = std::make_unique<QProcess>();
        run->setProcessEnvironment(engine.environment());
        run->start(navirkoPath, {"modules", "--dir", folder, "install"});
        runs.push_back(std::move(run));
    }
    for (qsizetype i = 0; i < workstations.size(); ++i) {
        QProcess &run = *runs[size_t(i)];
        ASSERT_TRUE(run.waitForFinished(120000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString() << run.readAllStandardError().toStdString();
        EXPECT_EQ(readFile(workstations[i] + "/KELVAMO"), "kelvamo 8.49");
    }
}
