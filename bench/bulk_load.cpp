// One bulk load as a whole process, so that its time and peak memory can be
// measured from outside (bulk_load.sh): the engine or raw SQLite running the
// same statement texts into a fresh database.
//   bench_bulk_load engine|raw values|single ROWS DIR
// values: 1,000-row INSERT ... VALUES statements in one transaction;
// single: single-row INSERTs, up to 100,000 a batch, each committing itself.
#include "tsql/engine/server.h"
#include "tsql/engine/session.h"

#include <QCoreApplication>
#include <QDir>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kRowsPerValues = 1000;
constexpr int kStatementsPerBatch = 100000;

// Row i of the load: a key, a text of varying length and a signed amount with cents.
QString row(qint64 i)
{
    const qint64 cents = (i * 7919) % 10000000;
    return QStringLiteral("(%1, 'Satır %2', %3%4.%5)")
        .arg(i)
        .arg(i * 31)
        .arg(i % 7 == 0 ? QStringLiteral("-") : QString())
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The load's batches in order; each is one text sent at once.
void forEachBatch(const QString &mode, qint64 rows, const std::function<void(const QString &)> &send)
{
    const QString insert = QStringLiteral("INSERT INTO BT (ID, AD, TUTAR) VALUES ");
    QString batch;
    for (qint64 i = 0; i < rows; ++i) {
        if (mode == QLatin1String("values")) {
            batch += (i % kRowsPerValues == 0 ? insert : QStringLiteral(", ")) + row(i);
            if ((i + 1) % kRowsPerValues != 0 && i + 1 < rows)
                continue;
        } else {
            batch += insert + row(i) + QStringLiteral(";\n");
            if ((i + 1) % kStatementsPerBatch != 0 && i + 1 < rows)
                continue;
        }
        send(batch);
        batch.clear();
    }
}

void engineLoad(const QString &dir, const QString &mode, qint64 rows)
{
    auto server = tsql::Server::open(dir);
    auto session = tsql::Session::connect(server, QStringLiteral("sa"), QString());
    const auto run = [&](const QString &sql) {
        const tsql::BatchOutput output = session->execute(sql);
        if (output.hasError())
            throw std::runtime_error(output.firstError()->text.toStdString());
    };
    run(QStringLiteral("CREATE DATABASE BENCH"));
    run(QStringLiteral("USE BENCH"));
    run(QStringLiteral("SET NOCOUNT ON"));
    run(QStringLiteral("CREATE TABLE BT (ID int NOT NULL PRIMARY KEY, AD varchar(30) NULL, TUTAR decimal(18,2) NULL)"));
    const bool transaction = mode == QLatin1String("values");
    if (transaction)
        run(QStringLiteral("BEGIN TRAN"));
    forEachBatch(mode, rows, run);
    if (transaction)
        run(QStringLiteral("COMMIT"));
}

void rawLoad(const QString &dir, const QString &mode, qint64 rows)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QDir(dir).filePath(QStringLiteral("raw.sqlite")).toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open the raw database");
    const auto run = [&](const QString &sql) {
        char *message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "sqlite error";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    };
    run(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
    run(QStringLiteral("CREATE TABLE BT (ID INTEGER NOT NULL PRIMARY KEY, AD TEXT, TUTAR NUMERIC)"));
    const bool transaction = mode == QLatin1String("values");
    if (transaction)
        run(QStringLiteral("BEGIN"));
    forEachBatch(mode, rows, run);
    if (transaction)
        run(QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5 || (args[1] != QLatin1String("engine") && args[1] != QLatin1String("raw"))
        || (args[2] != QLatin1String("values") && args[2] != QLatin1String("single"))) {
        std::fputs("usage: bench_bulk_load engine|raw values|single ROWS DIR\n", stderr);
        return 2;
    }
    try {
        const qint64 rows = args[3].toLongLong();
        if (args[1] == QLatin1String("engine"))
            engineLoad(args[4], args[2], rows);
        else
            rawLoad(args[4], args[2], rows);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
