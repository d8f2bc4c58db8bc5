// The Node tedious driver against the served engine: batches, errors with
// numbers and lines, sp_executesql parameters, procedure calls with OUTPUT
// parameters and return status, and a cancelled long query.
#include "e2e/served_engine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

using e2e::ClientRun;
using e2e::ServedEngine;

namespace {

const QString nodeFolder = QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/e2e/node");

class TediousClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
            || !QFile::exists(nodeFolder + QStringLiteral("/node_modules/tedious/package.json")))
            FAIL() << "node or the tedious module is missing: run dev/install-deps.sh";
        const QString error = engine.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // Runs the requests (a JSON array) and returns the result of each.
    QJsonArray run(const QByteArray &requests)
    {
        const ClientRun run = engine.run(QStandardPaths::findExecutable(QStringLiteral("node")),
                                         {nodeFolder + QStringLiteral("/tedious_run.js"), QString::number(engine.port()),
                                          QStringLiteral("sa"), ServedEngine::saPassword},
                                         requests);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_TRUE(document.contains(QStringLiteral("results"))) << run.out.toStdString() << run.err.toStdString();
        return document.value(QStringLiteral("results")).toArray();
    }

    ServedEngine engine;
};

QString compact(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
                                 .toJson(QJsonDocument::Compact));
}

} // namespace

TEST_F(TediousClient, BatchesReturnRowsCountsAndErrors)
{
    const QJsonArray results = run(R"json([
      {"sql": "CREATE TABLE T (ID int NOT NULL PRIMARY KEY, AD nvarchar(20) NULL, TUTAR money NULL)\nINSERT INTO T VALUES (1, N'Şule', 10.25)\nINSERT INTO T VALUES (2, NULL, NULL)"},
      {"sql": "SELECT ID, AD, TUTAR FROM T ORDER BY ID"},
      {"sql": "SELECT 1 AS A\nINSERT INTO T VALUES (1, N'x', 0)"}
    ])json");
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(compact(results[0].toObject()[QStringLiteral("counts")]), QStringLiteral("[1,1]"));
    EXPECT_EQ(compact(results[1].toObject()[QStringLiteral("resultSets")]),
              QStringLiteral(R"([{"columns":["ID","AD","TUTAR"],"rows":[[1,"Şule",10.25],[2,null,null]],"types":["IntN","NVarChar","MoneyN"]}])"));
    const QJsonObject failed = results[2].toObject();
    const QJsonObject message = failed[QStringLiteral("messages")].toArray().first().toObject();
    EXPECT_EQ(message[QStringLiteral("number")].toInt(), 2627) << compact(failed).toStdString();
    EXPECT_EQ(message[QStringLiteral("line")].toInt(), 2);
    EXPECT_EQ(message[QStringLiteral("class")].toInt(), 14);
}

TEST_F(TediousClient, ParametersOutputValuesAndReturnStatus)
{
    const QJsonArray results = run(R"json([
      {"sql": "CREATE PROCEDURE TOPLA @A int, @B int, @S int OUTPUT, @M nvarchar(40) OUTPUT AS BEGIN SET @S = @A + @B SET @M = N'Toplam ' + CAST(@S AS nvarchar(10)) SELECT @A AS A RETURN 7 END"},
      {"sql": "SELECT @x + 1 AS N, @t AS T", "params": [{"name": "x", "type": "Int", "value": 41}, {"name": "t", "type": "NVarChar", "value": "Ğüşiöç"}]},
      {"proc": "TOPLA", "params": [{"name": "A", "type": "Int", "value": 2}, {"name": "B", "type": "Int", "value": 3},
                                   {"name": "S", "type": "Int", "value": null, "output": true},
                                   {"name": "M", "type": "NVarChar", "value": null, "output": true, "options": {"length": 40}}]},
      {"proc": "YOK_PROC", "params": []}
    ])json");
    ASSERT_EQ(results.size(), 4);
    EXPECT_EQ(compact(results[1].toObject()[QStringLiteral("resultSets")].toArray()[0].toObject()[QStringLiteral("rows")]),
              QStringLiteral(R"([[42,"Ğüşiöç"]])"));
    const QJsonObject call = results[2].toObject();
    EXPECT_EQ(compact(call[QStringLiteral("outputs")]), QStringLiteral(R"({"M":"Toplam 5","S":5})")) << compact(call).toStdString();
    EXPECT_EQ(call[QStringLiteral("returnStatus")].toInt(), 7);
    EXPECT_EQ(call[QStringLiteral("resultSets")].toArray().size(), 1);
    const QJsonObject missing = results[3].toObject()[QStringLiteral("messages")].toArray().last().toObject();
    EXPECT_EQ(missing[QStringLiteral("number")].toInt(), 2812) << compact(results[3].toObject()).toStdString();
}

TEST_F(TediousClient, CancelEndsALongQueryAndTheConnectionGoesOn)
{
    const QJsonArray results = run(R"json([
      {"sql": "DECLARE @i int SET @i = 0 WHILE 1 = 1 SET @i = @i + 1", "cancelAfterMs": 300},
      {"sql": "SELECT 5 AS N"}
    ])json");
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].toObject()[QStringLiteral("error")].toObject()[QStringLiteral("code")].toString(), QStringLiteral("ECANCEL"));
    EXPECT_EQ(compact(results[1].toObject()[QStringLiteral("resultSets")].toArray()[0].toObject()[QStringLiteral("rows")]),
              QStringLiteral("[[5]]"));
}
