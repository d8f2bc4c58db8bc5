// A procedure with three parameters called 10,000 times against the same
// work sent as a parameterised batch: the cost of a call frame, argument
// binding and the module's parsed body.
#include "tsql/engine/server.h"
#include "tsql/engine/session.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

const QString kWork = QStringLiteral("UPDATE PT SET AD = %1ad, TUTAR = %1tutar WHERE ID = %1id\n"
                                     "IF @@ROWCOUNT = 0 INSERT INTO PT (ID, AD, TUTAR) VALUES (%1id, %1ad, %1tutar)");

void check(const tsql::BatchOutput &output)
{
    if (output.hasError())
        throw std::runtime_error(output.firstError()->text.toStdString());
}

struct ProcedureFixture {
    QTemporaryDir dir;
    std::shared_ptr<tsql::Server> server = tsql::Server::open(dir.path());
    std::unique_ptr<tsql::Session> session = tsql::Session::connect(server, QStringLiteral("sa"), QString());

    ProcedureFixture()
    {
        check(session->execute(QStringLiteral("CREATE DATABASE PBENCH")));
        check(session->execute(QStringLiteral("USE PBENCH")));
        check(session->execute(QStringLiteral("SET NOCOUNT ON")));
        check(session->execute(
            QStringLiteral("CREATE TABLE PT (ID int NOT NULL PRIMARY KEY, AD varchar(30) NULL, TUTAR float NULL)")));
        check(session->execute(
            QStringLiteral("CREATE PROCEDURE SP_PT_SET @id int, @ad varchar(30), @tutar float AS\n") + kWork.arg(QStringLiteral("@"))));
    }

    void run(const QString &batch, qint64 i)
    {
        check(session->execute(batch, {{QStringLiteral("id"), i % 500},
                                       {QStringLiteral("ad"), QStringLiteral("Satır %1").arg(i)},
                                       {QStringLiteral("tutar"), double(i) / 4}}));
    }
};

void EngineProcedureCall(benchmark::State &state)
{
    ProcedureFixture fixture;
    const QString call = QStringLiteral("EXEC SP_PT_SET :id, :ad, :tutar");
    qint64 i = 0;
    for (auto _ : state)
        fixture.run(call, ++i);
    state.SetItemsProcessed(state.iterations());
}

void EngineSameWorkDirect(benchmark::State &state)
{
    ProcedureFixture fixture;
    const QString batch = kWork.arg(QStringLiteral(":"));
    qint64 i = 0;
    for (auto _ : state)
        fixture.run(batch, ++i);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(EngineProcedureCall)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineSameWorkDirect)->Iterations(10000)->Unit(benchmark::kMicrosecond);
