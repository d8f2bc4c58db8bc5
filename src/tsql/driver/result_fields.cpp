// Field metadata and value types of result columns, keyed by systypes id.
#include "tsql/driver/result_fields.h"

namespace tsql {

namespace {

QMetaType metaTypeOf(int xtype)
{
    switch (xtype) {
    case 48:  // tinyint
    case 52:  // smallint
    case 56:  // int
        return QMetaType(QMetaType::Int);
    case 127: // bigint
        return QMetaType(QMetaType::LongLong);
    case 104: // bit
        return QMetaType(QMetaType::Bool);
    case 59:  // real
    case 60:  // money
    case 62:  // float
    case 106: // decimal
    case 108: // numeric
    case 122: // smallmoney
        return QMetaType(QMetaType::Double);
    case 58:  // smalldatetime
    case 61:  // datetime
        return QMetaType(QMetaType::QDateTime);
    case 34:  // image
    case 165: // varbinary
    case 173: // binary
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

bool isNationalText(int xtype)
{
    return xtype == 99 || xtype == 231 || xtype == 239; // ntext, nvarchar, nchar
}

bool isNumber(int xtype)
{
    const QMetaType::Type id = QMetaType::Type(metaTypeOf(xtype).id());
    return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double;
}

} // namespace

QSqlField toSqlField(const OutputColumn &column, const QString &tableName)
{
    QSqlField field(column.name, metaTypeOf(column.xtype), tableName);
    if (isNumber(column.xtype)) {
        field.setLength(column.precision);
        field.setPrecision(column.scale);
    } else {
        field.setLength(isNationalText(column.xtype) ? column.length / 2 : column.length);
        field.setPrecision(0);
    }
    field.setRequired(!column.nullable);
    return field;
}

QVariant toFieldValue(const OutputColumn &column, const QVariant &value)
{
    const QMetaType type = metaTypeOf(column.xtype);
    if (value.isNull())
        return QVariant(type);
    if (value.metaType() == type)
        return value;
    QVariant converted = value;
    return converted.convert(type) ? converted : value;
}

} // namespace tsql
