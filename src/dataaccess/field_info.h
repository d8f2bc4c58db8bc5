// Column definitions of a table as the catalogue (syscolumns) gives them.
#pragma once

#include <QString>

#include <vector>

namespace dataaccess {

class Connection;

struct FieldInfo {
    QString name;
    int xtype = 0;        // systypes id
    int size = 0;         // characters for character types, bytes otherwise; -1 for (max)
    int precision = 0;
    int scale = 0;
    bool nullable = true;
    bool identity = false;

    bool isCharacter() const;   // char, varchar, nchar, nvarchar, text, ntext
    bool isComparable() const;  // usable in a WHERE equality (not text, ntext, image)
};

// Columns of the table in column order. Throws DataAccessError 208 when the
// table does not exist.
std::vector<FieldInfo> readFieldInfo(Connection &connection, const QString &table);

// The value as it fits the column: text cut to a fixed width without a message.
QVariant cutToWidth(const FieldInfo &field, const QVariant &value);

} // namespace dataaccess
