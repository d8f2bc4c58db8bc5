// FreeTDS's tsql and its ODBC driver through unixODBC's isql against the
// served engine: a script with results, Turkish text, counts and an error;
// a refused login; TDS 7.1 through 7.4.
#include "e2e/served_engine.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using e2e::ClientRun;
using e2e::ServedEngine;

namespace {

const QByteArray script = "CREATE TABLE CARI (KOD varchar(10) NOT NULL, AD nvarchar(30) NULL, BAKIYE decimal(12,2) NULL, "
                          "TARIH datetime NULL, AKTIF bit NULL)\n"
                          "INSERT INTO CARI VALUES ('A1', N'Işık Ltd', 1250.50, '20240229 13:45:10', 1)\n"
                          "INSERT INTO CARI VALUES ('B2', N'Çağrı Öz', NULL, NULL, 0)\n"
                          "SELECT KOD, AD, BAKIYE, AKTIF FROM CARI ORDER BY KOD\n"
                          "SELECT * FROM YOK\n";

QString program(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

class FreeTdsClients : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (program("tsql").isEmpty() || program("isql").isEmpty())
            FAIL() << "tsql (freetds-bin) or isql (unixodbc) is missing: run dev/install-deps.sh";
        const QString error = engine.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    ClientRun tsql(const QByteArray &input, const QString &password = ServedEngine::saPassword,
                   const QString &version = QStringLiteral("7.4"))
    {
        return engine.run(program("tsql"),
                          {"-H", "127.0.0.1", "-p", QString::number(engine.port()), "-U", "sa", "-P", password, "-v", version},
                          input);
    }

    ServedEngine engine;
};

} // namespace

TEST_F(FreeTdsClients, TsqlRunsAScript)
{
    const ClientRun run = tsql(script + "go\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("KOD\tAD\tBAKIYE\tAKTIF\nA1\tIşık Ltd\t1250.50\t1\nB2\tÇağrı Öz\tNULL\t0\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("Msg 208 (severity 16, state 1)")) << run.err.toStdString();
    EXPECT_TRUE((run.out + run.err).contains("Invalid object name 'YOK'.")) << (run.out + run.err).toStdString();
}

TEST_F(FreeTdsClients, EveryProtocolVersionLogsInAndReadsTypes)
{
    for (const QString version : {"7.1", "7.2", "7.3", "7.4"}) {
        SCOPED_TRACE(version.toStdString());
        const ClientRun run = tsql("SELECT CAST(12.5 AS money) AS M, CAST(NULL AS int) AS N, "
                                   "REPLICATE('x', 9000) AS L, CAST(0x0102 AS varbinary(4)) AS B\ngo\n",
                                   ServedEngine::saPassword, version);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("M\tN\tL\tB\n12.5000\tNULL\t" + QString(9000, 'x') + "\t0102\n"))
            << run.out.right(200).toStdString();
    }
}

TEST_F(FreeTdsClients, WrongPasswordIsLoginFailed)
{
    const ClientRun run = tsql("SELECT 1\ngo\n", QStringLiteral("yanlis"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE((run.out + run.err).contains("Login failed for user 'sa'.")) << (run.out + run.err).toStdString();
}

TEST_F(FreeTdsClients, IsqlRunsAScriptThroughAFreeTdsDsn)
{
    QFile odbc(engine.dir("odbc.ini"));
    ASSERT_TRUE(odbc.open(QIODevice::WriteOnly));
    odbc.write(QStringLiteral("[navsql]\nDriver = FreeTDS\nServer = 127.0.0.1\nPort = %1\nTDS_Version = 7.4\n"
                              "ClientCharset = UTF-8\n")
                   .arg(engine.port())
                   .toUtf8());
    odbc.close();
    const ClientRun run = engine.run(program("isql"), {"-b", "-v", "-d|", "navsql", "sa", ServedEngine::saPassword},
                                     script);
    EXPECT_TRUE(run.out.contains("A1|Işık Ltd|1250.50|1\nB2|Çağrı Öz||0\n")) << run.out.toStdString();
    EXPECT_TRUE((run.out + run.err).contains("Invalid object name 'YOK'.")) << (run.out + run.err).toStdString();
}
