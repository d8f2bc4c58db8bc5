// Reading column definitions from syscolumns, and cutting text to a column's width.
#include "dataaccess/field_info.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"

namespace dataaccess {

namespace {

bool isNational(int xtype)
{
    return xtype == 99 || xtype == 231 || xtype == 239;
}

} // namespace

bool FieldInfo::isCharacter() const
{
    return xtype == 35 || xtype == 99 || xtype == 167 || xtype == 175 || xtype == 231 || xtype == 239;
}

bool FieldInfo::isComparable() const
{
    return xtype != 35 && xtype != 99 && xtype != 34 && size >= 0;
}

std::vector<FieldInfo> readFieldInfo(Connection &connection, const QString &table)
{
    Statement query(connection);
    query.setText(QStringLiteral("SELECT name, xtype, length, prec, scale, isnullable, colstat "
                                 "FROM syscolumns WHERE id = OBJECT_ID(:table) ORDER BY colid"));
    query.parameter(QStringLiteral("table")).value = table;
    query.open();
    std::vector<FieldInfo> fields;
    while (query.next()) {
        FieldInfo f;
        f.name = query.value(0).toString();
        f.xtype = query.value(1).toInt();
        const int length = query.value(2).toInt();
        f.size = length < 0 ? -1 : isNational(f.xtype) ? length / 2 : length;
        f.precision = query.value(3).toInt();
        f.scale = query.value(4).toInt();
        f.nullable = query.value(5).toInt() != 0;
        f.identity = (query.value(6).toInt() & 1) != 0;
        fields.push_back(f);
    }
    if (fields.empty())
        throw DataAccessError(QStringLiteral("Invalid object name '%1'.").arg(table), 208);
    return fields;
}

QVariant cutToWidth(const FieldInfo &field, const QVariant &value)
{
    if (!field.isCharacter() || field.xtype == 35 || field.xtype == 99 || field.size <= 0
        || value.isNull())
        return value;
    const QString text = value.toString();
    return text.size() > field.size ? QVariant(text.left(field.size)) : value;
}

} // namespace dataaccess
