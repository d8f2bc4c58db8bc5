// Batch execution for command-line shells, on the embedded driver or QODBC.
#include "dataaccess/batch_runner.h"

#include "dataaccess/connection.h"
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

} // namespace

tsql::BatchOutput runBatch(Connection &connection, const QString &batch)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    const bool ok = query.exec(batch);
    if (const tsql::BatchOutput *output = tsql::batchOutputOf(query))
        return *output;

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
