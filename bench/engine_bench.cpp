// Engine against raw SQLite: a catalogue-guarded ALTER TABLE ADD on an
// up-to-date 250-table database, and single-row parameterised INSERTs.
// Single-row UPDATEs of a table with and without a logging trigger.
#include "tsql/engine/server.h"
#include "tsql/engine/session.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

constexpr int kTables = 250;
constexpr int kColumns = 20;

void check(const tsql::BatchOutput &output)
{
    if (output.hasError())
        throw std::runtime_error(output.firstError()->text.toStdString());
}

void exec(sqlite3 *db, const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite error";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

QString tableColumns()
{
    QStringList columns;
    for (int c = 0; c < kColumns; ++c)
        columns << QStringLiteral("C%1 varchar(30) NULL").arg(c);
    return columns.join(QStringLiteral(", "));
}

QString guardedAdd(int table)
{
    return QStringLiteral(" if not exists(SELECT * FROM syscolumns WHERE name ='C5' and id in (SELECT id FROM "
                          "sysobjects WHERE name ='T%1' and rtrim(xtype)='U'))\n  ALTER TABLE T%1 ADD C5 varchar(30) NULL")
        .arg(table);
}

// One data folder with database BENCH holding 250 tables and the insert table.
struct EngineFixture {
    QTemporaryDir dir;
    std::shared_ptr<tsql::Server> server;
    std::unique_ptr<tsql::Session> session;

    EngineFixture()
    {
        server = tsql::Server::open(dir.path());
        session = tsql::Session::connect(server, QStringLiteral("sa"), QString());
        check(session->execute(QStringLiteral("CREATE DATABASE BENCH")));
        check(session->execute(QStringLiteral("USE BENCH")));
        for (int t = 0; t < kTables; ++t)
            check(session->execute(QStringLiteral("CREATE TABLE T%1 (ID int NOT NULL, %2)").arg(t).arg(tableColumns())));
        check(session->execute(QStringLiteral(
            "CREATE TABLE BT (ID int NOT NULL PRIMARY KEY, AD varchar(30) NULL, TUTAR float NULL)")));
    }
};

struct RawFixture {
    QTemporaryDir dir;
    sqlite3 *db = nullptr;

    RawFixture()
    {
        sqlite3_open(QDir(dir.path()).filePath(QStringLiteral("raw.sqlite")).toUtf8().constData(), &db);
        exec(db, QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
        QStringList columns;
        for (int c = 0; c < kColumns; ++c)
            columns << QStringLiteral("C%1 TEXT").arg(c);
        for (int t = 0; t < kTables; ++t)
            exec(db, QStringLiteral("CREATE TABLE T%1 (ID INTEGER NOT NULL, %2)").arg(t).arg(columns.join(QLatin1Char(','))));
        exec(db, QStringLiteral("CREATE TABLE BT (ID INTEGER NOT NULL PRIMARY KEY, AD TEXT, TUTAR REAL)"));
    }
    ~RawFixture() { sqlite3_close(db); }
};

void EngineGuardedAlterAdd(benchmark::State &state)
{
    EngineFixture fixture;
    int i = 0;
    for (auto _ : state)
        check(fixture.session->execute(guardedAdd(i++ % kTables)));
    state.SetItemsProcessed(state.iterations());
}

// The same guard against SQLite's own catalogue, sent as text each time.
void RawGuardedAlterAdd(benchmark::State &state)
{
    RawFixture fixture;
    int i = 0;
    for (auto _ : state) {
        const QString table = QStringLiteral("T%1").arg(i++ % kTables);
        sqlite3_stmt *statement = nullptr;
        const QByteArray sql = QStringLiteral("SELECT 1 FROM sqlite_schema s, pragma_table_info(s.name) c WHERE "
                                              "s.type = 'table' AND s.name = '%1' AND c.name = 'C5'")
                                   .arg(table)
                                   .toUtf8();
        sqlite3_prepare_v2(fixture.db, sql.constData(), int(sql.size()), &statement, nullptr);
        const bool exists = sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_finalize(statement);
        if (!exists)
            exec(fixture.db, QStringLiteral("ALTER TABLE %1 ADD C5 TEXT").arg(table));
    }
    state.SetItemsProcessed(state.iterations());
}

void EngineParameterisedInsert(benchmark::State &state)
{
    EngineFixture fixture;
    qint64 id = 0;
    const QString sql = QStringLiteral("INSERT INTO BT (ID, AD, TUTAR) VALUES (:id, :ad, :tutar)");
    for (auto _ : state) {
        ++id;
        check(fixture.session->execute(sql, {{QStringLiteral("id"), id},
                                             {QStringLiteral("ad"), QStringLiteral("Satır %1").arg(id)},
                                             {QStringLiteral("tutar"), double(id) / 4}}));
    }
    state.SetItemsProcessed(state.iterations());
}

void RawParameterisedInsert(benchmark::State &state)
{
    RawFixture fixture;
    sqlite3_stmt *statement = nullptr;
    const char *sql = "INSERT INTO BT (ID, AD, TUTAR) VALUES (?, ?, ?)";
    sqlite3_prepare_v2(fixture.db, sql, -1, &statement, nullptr);
    qint64 id = 0;
    for (auto _ : state) {
        ++id;
        const QByteArray text = QStringLiteral("Satır %1").arg(id).toUtf8();
        sqlite3_reset(statement);
        sqlite3_bind_int64(statement, 1, id);
        sqlite3_bind_text(statement, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(statement, 3, double(id) / 4);
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(fixture.db));
    }
    sqlite3_finalize(statement);
    state.SetItemsProcessed(state.iterations());
}

// A 100-row table, with an update trigger that logs old and new values when withTrigger.
void singleRowUpdates(benchmark::State &state, bool withTrigger)
{
    QTemporaryDir dir;
    auto server = tsql::Server::open(dir.path());
    auto session = tsql::Session::connect(server, QStringLiteral("sa"), QString());
    check(session->execute(QStringLiteral("CREATE DATABASE BENCH")));
    check(session->execute(QStringLiteral("USE BENCH")));
    check(session->execute(QStringLiteral(
        "CREATE TABLE STK (ID int NOT NULL PRIMARY KEY, FIYAT float NULL) "
        "CREATE TABLE CLOG_STK (ID int NULL, ESKI float NULL, YENI float NULL)")));
    for (int id = 0; id < 100; ++id)
        check(session->execute(QStringLiteral("INSERT INTO STK VALUES (%1, 0)").arg(id)));
    if (withTrigger)
        check(session->execute(QStringLiteral(
            "CREATE TRIGGER TRG_STK_UPDATE_CLOG ON STK FOR UPDATE AS "
            "INSERT INTO CLOG_STK SELECT d.ID, d.FIYAT, i.FIYAT FROM deleted d JOIN inserted i ON i.ID = d.ID")));
    const QString sql = QStringLiteral("SET NOCOUNT ON UPDATE STK SET FIYAT = FIYAT + 1 WHERE ID = :id");
    qint64 i = 0;
    for (auto _ : state)
        check(session->execute(sql, {{QStringLiteral("id"), i++ % 100}}));
    state.SetItemsProcessed(state.iterations());
}

void EngineUpdateWithTrigger(benchmark::State &state)
{
    singleRowUpdates(state, true);
}

void EngineUpdateWithoutTrigger(benchmark::State &state)
{
    singleRowUpdates(state, false);
}

} // namespace

BENCHMARK(EngineUpdateWithTrigger)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineUpdateWithoutTrigger)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineGuardedAlterAdd)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawGuardedAlterAdd)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineParameterisedInsert)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawParameterisedInsert)->Iterations(10000)->Unit(benchmark::kMicrosecond);
