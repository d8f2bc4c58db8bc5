// Exact decimals against raw SQLite doing the same work in floating point on
// the same rows: SUM over 1,000,000 rows and a 10,000-row INSERT ... SELECT.
#include "tsql/engine/server.h"
#include "tsql/engine/session.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

constexpr int kSumThousands = 1000;   // rows of the SUM table, in thousands
constexpr int kInsertThousands = 10;  // rows of one INSERT, in thousands

void check(const tsql::BatchOutput &output)
{
    if (output.hasError())
        throw std::runtime_error(output.firstError()->text.toStdString());
}

void exec(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite error";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

// K holds 0..999; D the amounts (ID + 0.25 steps); the insert reads K twice.
constexpr char kFillK[] = "DECLARE @i int SET @i = 0 WHILE @i < 1000 BEGIN INSERT INTO K VALUES (@i) SET @i = @i + 1 END";
// The same text for both: T-SQL types the amount decimal, SQLite REAL.
constexpr char kInsert[] = "INSERT INTO D SELECT a.N * 1000 + b.N, (a.N * 1000 + b.N) / 4.0 FROM K a, K b WHERE a.N < %1";

struct EngineTables {
    QTemporaryDir dir;
    std::shared_ptr<tsql::Server> server;
    std::unique_ptr<tsql::Session> session;

    explicit EngineTables(int sumThousands)
    {
        server = tsql::Server::open(dir.path());
        session = tsql::Session::connect(server, QStringLiteral("sa"), QString());
        check(session->execute(QStringLiteral("CREATE DATABASE BENCH")));
        check(session->execute(QStringLiteral("USE BENCH")));
        check(session->execute(QStringLiteral("CREATE TABLE K (N int NOT NULL)")));
        check(session->execute(QStringLiteral("CREATE TABLE D (ID int NOT NULL, TUTAR decimal(18,2) NULL)")));
        check(session->execute(QLatin1String(kFillK)));
        if (sumThousands > 0)
            check(session->execute(QString::fromLatin1(kInsert).arg(sumThousands)));
    }
};

struct RawTables {
    QTemporaryDir dir;
    sqlite3 *db = nullptr;

    explicit RawTables(int sumThousands)
    {
        sqlite3_open(QDir(dir.path()).filePath(QStringLiteral("raw.sqlite")).toUtf8().constData(), &db);
        exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        exec(db, "CREATE TABLE K (N INTEGER NOT NULL); CREATE TABLE D (ID INTEGER NOT NULL, TUTAR REAL)");
        exec(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                 "INSERT INTO K SELECT i FROM n");
        if (sumThousands > 0)
            exec(db, QString::fromLatin1(kInsert).arg(sumThousands).toUtf8().constData());
    }
    ~RawTables() { sqlite3_close(db); }
};

void EngineDecimalSum(benchmark::State &state)
{
    EngineTables tables(kSumThousands);
    for (auto _ : state)
        check(tables.session->execute(QStringLiteral("SELECT SUM(TUTAR) FROM D")));
    state.SetItemsProcessed(state.iterations() * kSumThousands * 1000);
}

void RawFloatSum(benchmark::State &state)
{
    RawTables tables(kSumThousands);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(tables.db, "SELECT sum(TUTAR) FROM D", -1, &statement, nullptr);
    for (auto _ : state) {
        sqlite3_reset(statement);
        if (sqlite3_step(statement) != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(tables.db));
        benchmark::DoNotOptimize(sqlite3_column_double(statement, 0));
    }
    sqlite3_finalize(statement);
    state.SetItemsProcessed(state.iterations() * kSumThousands * 1000);
}

void EngineDecimalInsert(benchmark::State &state)
{
    EngineTables tables(0);
    const QString insert = QString::fromLatin1(kInsert).arg(kInsertThousands);
    for (auto _ : state) {
        check(tables.session->execute(insert));
        state.PauseTiming();
        check(tables.session->execute(QStringLiteral("DELETE FROM D")));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInsertThousands * 1000);
}

void RawFloatInsert(benchmark::State &state)
{
    RawTables tables(0);
    const QByteArray insert =
        QString::fromLatin1(kInsert).arg(kInsertThousands).toUtf8();
    for (auto _ : state) {
        exec(tables.db, insert.constData());
        state.PauseTiming();
        exec(tables.db, "DELETE FROM D");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInsertThousands * 1000);
}

} // namespace

BENCHMARK(EngineDecimalSum)->Unit(benchmark::kMillisecond);
BENCHMARK(RawFloatSum)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineDecimalInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(RawFloatInsert)->Unit(benchmark::kMillisecond);
