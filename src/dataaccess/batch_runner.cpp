// Batch execution for command-line shells, on the embedded driver or QODBC.
#include "dataaccess/batch_runner.h"

#include "dataaccess/connection.h"
#include "dataaccess/query_watchdog.h"
#include "tsql/driver/register_driver.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace dataaccess {

namespace {

tsql::OutputItem rowsOf(QSqlQuery &query)
{
    tsql::OutputItem item;
    item.kind = tsql::OutputItem::Kind::Rows;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        tsql::OutputColumn column;
        column.name = record.fieldName(i);
        column.length = record.field(i).length();
        column.scale = record.field(i).precision();
        item.rows.columns.push_back(column);
    }
    while (query.next()) {
        std::vector<QVariant> row;
        for (int i = 0; i < record.count(); ++i)
            row.push_back(query.value(i));
        item.rows.rows.push_back(std::move(row));
    }
    return item;
}

tsql::OutputItem errorOf(const QSqlError &error)
{
    tsql::OutputItem item;
    item.kind = tsql::OutputItem::Kind::Message;
    item.message.number = error.nativeErrorCode().toInt();
    item.message.severity = 16;
    item.message.text = error.text().trimmed();
    return item;
}

// The cancel the watchdog caused ends the output as the timeout it was.
void reportTimeout(tsql::BatchOutput &output)
{
    constexpr int kQueryCancelled = 3617;
    if (output.items.empty() || output.items.back().kind != tsql::OutputItem::Kind::Message
        || output.items.back().message.number != kQueryCancelled)
        return;
    tsql::ServerMessage &message = output.items.back().message;
    message = {0, 11, 0, 0, {}, QStringLiteral("Query timeout expired")};
}

} // namespace

tsql::BatchOutput runBatch(Connection &connection, const QString &batch, int timeoutSeconds)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    bool ok = false;
    bool timedOut = false;
    {
        QueryWatchdog watchdog(connection.isEmbedded() ? connection.database().driver() : nullptr,
                               connection.isEmbedded() ? timeoutSeconds : 0);
        ok = query.exec(batch);
        timedOut = watchdog.fired();
    }
    if (const tsql::BatchOutput *embedded = tsql::batchOutputOf(query)) {
        tsql::BatchOutput output = *embedded;
        if (timedOut)
            reportTimeout(output);
        return output;
    }

    tsql::BatchOutput output;
    if (!ok) {
        output.items.push_back(errorOf(query.lastError()));
        return output;
    }
    do {
        if (query.isSelect()) {
            output.items.push_back(rowsOf(query));
        } else if (query.numRowsAffected() >= 0) {
            tsql::OutputItem item;
            item.kind = tsql::OutputItem::Kind::RowsAffected;
            item.rowsAffected = query.numRowsAffected();
            output.items.push_back(item);
        }
    } while (query.nextResult());
    if (query.lastError().isValid())
        output.items.push_back(errorOf(query.lastError()));
    return output;
}

} // namespace dataaccess
