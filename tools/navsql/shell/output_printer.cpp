// Result sets, row counts and server messages as navsql prints them.
#include "navsql/shell/output_printer.h"

#include <QDateTime>
#include <QStringList>

namespace navsql {

namespace {

QString rowsAffectedLine(qint64 count)
{
    return count == 1 ? QStringLiteral("(1 row affected)")
                      : QStringLiteral("(%1 rows affected)").arg(count);
}

int fixedScale(const tsql::OutputColumn &column)
{
    switch (column.xtype) {
    case 106: // decimal
    case 108: // numeric
        return column.scale;
    case 60:  // money
    case 122: // smallmoney
        return 4;
    default:
        return -1;
    }
}

void printMessage(const tsql::ServerMessage &message, QTextStream &out)
{
    if (!message.isError()) {
        out << message.text << '\n';
        return;
    }
    out << QStringLiteral("Msg %1, Level %2, State %3, ").arg(message.number).arg(message.severity).arg(message.state);
    if (!message.procedure.isEmpty())
        out << QStringLiteral("Procedure %1, ").arg(message.procedure);
    out << QStringLiteral("Line %1").arg(message.line) << '\n' << message.text << '\n';
}

} // namespace

QString formatValue(const tsql::OutputColumn &column, const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QByteArray:
        return QStringLiteral("0x") + QString::fromLatin1(value.toByteArray().toHex().toUpper());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const int scale = fixedScale(column);
        return scale >= 0 ? QString::number(value.toDouble(), 'f', scale)
                          : QString::number(value.toDouble(), 'g', 15);
    }
    default:
        return value.toString();
    }
}

void printBatchOutput(const tsql::BatchOutput &output, QTextStream &out)
{
    for (const auto &item : output.items) {
        switch (item.kind) {
        case tsql::OutputItem::Kind::Rows: {
            QStringList line;
            for (const auto &column : item.rows.columns)
                line << column.name;
            out << line.join(u'\t') << '\n';
            for (const auto &row : item.rows.rows) {
                line.clear();
                for (size_t c = 0; c < row.size(); ++c)
                    line << formatValue(item.rows.columns[c], row[c]);
                out << line.join(u'\t') << '\n';
            }
            break;
        }
        case tsql::OutputItem::Kind::RowsAffected:
            out << rowsAffectedLine(item.rowsAffected) << '\n';
            break;
        case tsql::OutputItem::Kind::Message:
            printMessage(item.message, out);
            break;
        }
    }
}

} // namespace navsql
