// What one batch sent to the engine gives back: result sets, row counts and
// server messages, in the order SQL Server would send them.
#pragma once

#include "tsql/engine/server_message.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace tsql {

// Metadata of one result column, as SQL Server describes it.
struct OutputColumn {
    QString name;        // empty for an unnamed expression
    int xtype = 0;       // systypes id: 56 int, 167 varchar, 61 datetime, ...
    int length = 0;      // bytes, as syscolumns.length
    int precision = 0;
    int scale = 0;
    bool nullable = true;
};

// Row values: null QVariant for NULL; qint64 for integer types and bit;
// double for float/real/decimal/numeric/money; QString for character types;
// QDateTime for datetime/smalldatetime; QByteArray for binary types.
struct ResultSet {
    std::vector<OutputColumn> columns;
    std::vector<std::vector<QVariant>> rows;
};

struct OutputItem {
    enum class Kind { Rows, RowsAffected, Message };
    Kind kind = Kind::Message;
    ResultSet rows;           // Kind::Rows
    qint64 rowsAffected = 0;  // Kind::RowsAffected (not sent under SET NOCOUNT ON)
    ServerMessage message;    // Kind::Message
};

struct BatchOutput {
    std::vector<OutputItem> items;

    // First error message of the batch, or nullptr.
    const ServerMessage *firstError() const
    {
        for (const auto &item : items)
            if (item.kind == OutputItem::Kind::Message && item.message.isError())
                return &item.message;
        return nullptr;
    }
    bool hasError() const { return firstError() != nullptr; }
};

} // namespace tsql
