// The served engine through the suite's SQL Server path (QODBC + FreeTDS over
// loopback TCP) against the same work on the embedded engine in process:
// 10,000 single-row parameterised INSERTs and a 100,000-row SELECT. Each
// benchmark reports both times and their ratio (served / in process).
#include "dataaccess/connection.h"
#include "dataaccess/statement.h"
#include "tsql/engine/server.h"
#include "tsql/tds/tds_server.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>

namespace {

constexpr int kInserts = 10000;
constexpr int kSelectRows = 100000;

// navsql --serve's listener on a free loopback port, in its own thread.
class ServerThread : public QThread {
public:
    explicit ServerThread(const QString &folder) : m_folder(folder) {}
    quint16 port() const { return m_port; }
    void waitReady() { m_ready.acquire(); }

protected:
    void run() override
    {
        tsql::tds::TdsServer server(tsql::Server::open(m_folder));
        if (server.listen(QHostAddress::LocalHost, 0))
            m_port = server.serverPort();
        m_ready.release();
        exec();
    }

private:
    QString m_folder;
    quint16 m_port = 0;
    QSemaphore m_ready;
};

void run(dataaccess::Connection &connection, const QString &text)
{
    dataaccess::Statement statement(connection);
    statement.setText(text);
    statement.execute();
}

// One data folder with database BENCH, reached in process and served.
struct Site {
    QTemporaryDir dir;
    ServerThread thread{dir.filePath(QStringLiteral("data"))};
    dataaccess::Connection inProcess;
    dataaccess::Connection served;

    Site()
    {
        dataaccess::ConnectionSettings settings;
        settings.server = QStringLiteral("embedded:") + dir.filePath(QStringLiteral("data"));
        settings.user = QStringLiteral("sa");
        inProcess.open(settings);
        run(inProcess, QStringLiteral("CREATE DATABASE BENCH"));
        settings.database = QStringLiteral("BENCH");
        inProcess.open(settings);
        thread.start();
        thread.waitReady();
        if (thread.port() == 0)
            throw std::runtime_error("the server did not listen");
        settings.server = QStringLiteral("127.0.0.1,%1").arg(thread.port());
        served.open(settings);
    }
    ~Site()
    {
        served.close();
        thread.quit();
        thread.wait();
    }
};

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void report(benchmark::State &state, double servedMs, double inProcessMs)
{
    state.SetIterationTime(servedMs / 1000.0);
    state.counters["served_ms"] = servedMs;
    state.counters["in_process_ms"] = inProcessMs;
    state.counters["ratio"] = servedMs / inProcessMs;
}

void inserts(dataaccess::Connection &connection, const QString &table)
{
    run(connection, QStringLiteral("CREATE TABLE %1 (ID int NOT NULL, AD varchar(30) NULL, TUTAR float NULL)").arg(table));
    dataaccess::Statement insert(connection);
    insert.setText(QStringLiteral("INSERT INTO %1 (ID, AD, TUTAR) VALUES (:id, :ad, :tutar)").arg(table));
    for (int i = 0; i < kInserts; ++i) {
        insert.parameter(0).value = i;
        insert.parameter(1).value = QStringLiteral("Kayıt %1").arg(i);
        insert.parameter(2).value = i * 1.5;
        insert.execute();
    }
}

void BM_ParameterisedInserts(benchmark::State &state)
{
    Site site;
    int round = 0;
    for (auto _ : state) {
        const QString table = QStringLiteral("T%1").arg(round++);
        const double inProcessMs = millisecondsOf([&] { inserts(site.inProcess, table + QStringLiteral("_L")); });
        const double servedMs = millisecondsOf([&] { inserts(site.served, table + QStringLiteral("_S")); });
        report(state, servedMs, inProcessMs);
    }
}
BENCHMARK(BM_ParameterisedInserts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

qint64 selectAll(dataaccess::Connection &connection)
{
    dataaccess::Statement select(connection);
    select.setText(QStringLiteral("SELECT ID, AD, TUTAR FROM BUYUK"));
    select.open();
    qint64 sum = 0;
    while (select.next())
        sum += select.value(0).toLongLong() + select.value(1).toString().size();
    return sum;
}

void BM_Select100kRows(benchmark::State &state)
{
    Site site;
    run(site.inProcess, QStringLiteral("CREATE TABLE BUYUK (ID int NOT NULL, AD varchar(30) NULL, TUTAR float NULL)"));
    run(site.inProcess, QStringLiteral("DECLARE @i int SET @i = 0 BEGIN TRANSACTION WHILE @i < %1 BEGIN "
                                       "INSERT INTO BUYUK VALUES (@i, 'Satır ' + CAST(@i AS varchar(10)), @i * 0.5) "
                                       "SET @i = @i + 1 END COMMIT TRANSACTION").arg(kSelectRows));
    for (auto _ : state) {
        qint64 local = 0, remote = 0;
        const double inProcessMs = millisecondsOf([&] { local = selectAll(site.inProcess); });
        const double servedMs = millisecondsOf([&] { remote = selectAll(site.served); });
        if (local != remote)
            state.SkipWithError("the served rows differ from the rows in process");
        report(state, servedMs, inProcessMs);
    }
}
BENCHMARK(BM_Select100kRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
