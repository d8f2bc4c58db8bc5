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

QString cell(QString text, const PrintOptions &options)
{
    if (options.trimSpaces) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u' ')
            --end;
        text.truncate(end);
    }
    return text;
}

void printRows(const tsql::ResultSet &rows, QTextStream &out, const PrintOptions &options)
{
    QStringList line;
    for (const auto &column : rows.columns)
        line << cell(column.name, options);
    const QString header = line.join(options.separator);
    if (options.headers >= 0)
        out << header << '\n';
    for (size_t r = 0; r < rows.rows.size(); ++r) {
        if (options.headers > 0 && r > 0 && r % static_cast<size_t>(options.headers) == 0)
            out << header << '\n';
        const auto &row = rows.rows[r];
        line.clear();
        for (size_t c = 0; c < row.size(); ++c)
            line << cell(formatValue(rows.columns[c], row[c]), options);
        out << line.join(options.separator) << '\n';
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

void printBatchOutput(const tsql::BatchOutput &output, QTextStream &out, const PrintOptions &options)
{
    for (const auto &item : output.items) {
        switch (item.kind) {
        case tsql::OutputItem::Kind::Rows:
            printRows(item.rows, out, options);
            break;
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
