// Hostile and broken clients close their own connection only: garbage,
// oversized and truncated packets, a stalled half packet, a client that
// requires encryption. A well-behaved client keeps working beside them.
#include "e2e/served_engine.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>

#include <gtest/gtest.h>

using e2e::ClientRun;
using e2e::ServedEngine;

namespace {

class ServerSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("tsql")).isEmpty())
            FAIL() << "tsql (freetds-bin) is missing: run dev/install-deps.sh";
        const QString error = engine.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    ClientRun select()
    {
        return engine.run(QStandardPaths::findExecutable(QStringLiteral("tsql")),
                          {"-H", "127.0.0.1", "-p", QString::number(engine.port()), "-U", "sa", "-P",
                           ServedEngine::saPassword},
                          "SELECT 40 + 2 AS N\ngo\n");
    }

    ServedEngine engine;
};

QByteArray header(quint8 type, quint8 status, quint16 length)
{
    const char bytes[] = {char(type), char(status), char(length >> 8), char(length & 0xFF), 0, 0, 1, 0};
    return QByteArray(bytes, sizeof bytes);
}

// Sends bytes and reports whether the server closed the connection.
bool closedAfter(quint16 port, const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(10000))
        return false;
    socket.write(bytes);
    socket.waitForBytesWritten(10000);
    while (socket.state() == QAbstractSocket::ConnectedState)
        if (!socket.waitForReadyRead(10000) && socket.state() == QAbstractSocket::ConnectedState)
            return false;
    return true;
}

} // namespace

TEST_F(ServerSafety, MalformedPacketsCloseOnlyTheirConnection)
{
    // A stalled client holds a half packet open the whole time.
    QTcpSocket stalled;
    stalled.connectToHost(QStringLiteral("127.0.0.1"), engine.port());
    ASSERT_TRUE(stalled.waitForConnected(10000));
    stalled.write(header(0x12, 0x01, 200).left(5));
    stalled.waitForBytesWritten(10000);

    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("GET / HTTP/1.1\r\n\r\n")},
        {"length below the header", header(0x12, 0x01, 3)},
        {"oversized packet", header(0x01, 0x00, 0xFFFF) + QByteArray(0xFFFF, 'x')},
        {"batch before login", header(0x01, 0x01, 12) + QByteArray("S\0E\0", 4)},
        {"login shorter than its fields", header(0x10, 0x01, 16) + QByteArray(8, '\xff')},
        {"prelogin option outside the message", header(0x12, 0x01, 14) + QByteArray("\x00\x7f\xff\x00\x06\xff", 6)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(closedAfter(engine.port(), c.bytes));
        const ClientRun run = select();
        EXPECT_TRUE(run.out.contains("N\n42\n")) << run.out.toStdString() << run.err.toStdString();
    }
    EXPECT_EQ(stalled.state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(engine.serverLog().contains("closed")) << engine.serverLog().toStdString();
}

TEST_F(ServerSafety, AClientThatRequiresEncryptionIsRefusedClearly)
{
    QFile conf(engine.dir("freetds.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[global]\nencryption = require\n");
    conf.close();
    const ClientRun run = select();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.out.contains("42"));
    EXPECT_TRUE(engine.serverLog().contains("requires encryption")) << engine.serverLog().toStdString();
}
