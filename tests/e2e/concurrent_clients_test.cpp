// Twenty workstations at once: navsql processes through QODBC and FreeTDS,
// each running transactions of inserts, updates and reads against the served
// engine. No batch fails, no row is lost, and the server's memory stays flat
// from one round to the next.
#include "e2e/served_engine.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using e2e::ClientRun;
using e2e::ServedEngine;

namespace {

const QString navsqlPath = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql");
constexpr int kClients = 20;
constexpr int kRepeats = 40;

// One workstation's work, $(W) its number; repeated kRepeats times.
const QByteArray workload = "SET NOCOUNT ON\n"
                            "GO\n"
                            "BEGIN TRAN\n"
                            "INSERT INTO HAREKET (W, TUTAR) VALUES ($(W), 12.50)\n"
                            "UPDATE SAYAC SET N = N + 1 WHERE W = $(W)\n"
                            "COMMIT\n"
                            "SELECT COUNT(*), SUM(TUTAR) FROM HAREKET WHERE W = $(W)\n"
                            "GO " + QByteArray::number(kRepeats) + "\n";

class ConcurrentClients : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString error = engine.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QFile file(engine.dir("workload.sql"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(workload) == workload.size());
        QByteArray setup = "CREATE TABLE HAREKET (ID int IDENTITY PRIMARY KEY, W int NOT NULL, TUTAR money NOT NULL)\n"
                           "CREATE TABLE SAYAC (W int PRIMARY KEY, N int NOT NULL)\n";
        for (int w = 1; w <= kClients; ++w)
            setup += "INSERT INTO SAYAC VALUES (" + QByteArray::number(w) + ", 0)\n";
        const ClientRun created = query(QString::fromLatin1(setup));
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    }

    QStringList login() const
    {
        return {"-S", QStringLiteral("127.0.0.1,%1").arg(engine.port()), "-U", "sa", "-P", ServedEngine::saPassword, "-b"};
    }

    ClientRun query(const QString &text) const { return engine.run(navsqlPath, login() << "-Q" << text); }

    // Starts every workstation at once and waits for all; each must end with 0.
    void runRound()
    {
        std::vector<std::unique_ptr<QProcess>> clients;
        for (int w = 1; w <= kClients; ++w) {
            auto client = std::make_unique<QProcess>();
            client->setProcessEnvironment(engine.environment());
            client->start(navsqlPath, login() << "-v" << QStringLiteral("W=%1").arg(w) << "-i" << engine.dir("workload.sql"));
            clients.push_back(std::move(client));
        }
        for (int w = 1; w <= kClients; ++w) {
            QProcess &client = *clients[w - 1];
            ASSERT_TRUE(client.waitForFinished(240000)) << "workstation " << w << " did not finish";
            EXPECT_EQ(client.exitCode(), 0) << "workstation " << w << ": " << client.readAllStandardError().toStdString();
        }
    }

    ServedEngine engine;
};

} // namespace

TEST_F(ConcurrentClients, TwentyWorkstationsLoseNoRowAndTheServerStaysFlat)
{
    runRound();
    const qint64 afterFirst = engine.serverMemoryKb();
    runRound();
    runRound();
    const qint64 afterThird = engine.serverMemoryKb();

    const int perClient = 3 * kRepeats;
    const ClientRun totals = query(QStringLiteral(
        "SET NOCOUNT ON SELECT COUNT(*) FROM SAYAC WHERE N <> %1 "
        "SELECT COUNT(*) FROM (SELECT W FROM HAREKET GROUP BY W HAVING COUNT(*) = %1 AND SUM(TUTAR) = %1 * 12.50) g")
                                       .arg(perClient));
    ASSERT_EQ(totals.exitCode, 0) << totals.err.toStdString();
    EXPECT_TRUE(totals.out.contains(QStringLiteral("\n0\n"))) << totals.out.toStdString();
    EXPECT_TRUE(totals.out.contains(QStringLiteral("\n%1\n").arg(kClients))) << totals.out.toStdString();

    ASSERT_GT(afterFirst, 0);
    EXPECT_LT(afterThird - afterFirst, 16 * 1024) << afterFirst << " kB after the first round, " << afterThird
                                                  << " kB after the third";
}
