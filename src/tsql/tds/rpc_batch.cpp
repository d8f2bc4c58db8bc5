// RPC calls rewritten as "DECLARE ... EXEC @status = proc ... SELECT" on one
// line, values bound as parameters, names re-quoted.
#include "tsql/tds/rpc_batch.h"

#include "tsql/tds/byte_reader.h"

#include <QRegularExpression>

namespace tsql::tds {

namespace {

const QString resultMarker = QStringLiteral("__tds_rpc");

// "db.[dbo].proc" -> "[db].[dbo].[proc]"; dots inside brackets or quotes stay.
QString quotedName(const QString &name)
{
    QStringList parts{QString()};
    QChar close;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!close.isNull()) {
            if (c == close && i + 1 < name.size() && name[i + 1] == close) {
                parts.back() += c;
                ++i;
            } else if (c == close) {
                close = QChar();
            } else {
                parts.back() += c;
            }
        } else if (c == u'[') {
            close = u']';
        } else if (c == u'"') {
            close = u'"';
        } else if (c == u'.') {
            parts.append(QString());
        } else {
            parts.back() += c;
        }
    }
    if (!close.isNull() || parts.size() > 4 || parts.back().trimmed().isEmpty())
        throw ProtocolError("procedure name malformed");
    for (auto &part : parts)
        if (!part.isEmpty())
            part = QLatin1Char('[') + part.replace(QLatin1String("]"), QLatin1String("]]")) + QLatin1Char(']');
    return parts.join(QLatin1Char('.'));
}

void checkParameterName(const QString &name)
{
    static const QRegularExpression valid(QStringLiteral("^@[\\w@#$]{1,127}$"), QRegularExpression::UseUnicodePropertiesOption);
    if (!valid.match(name).hasMatch())
        throw ProtocolError("parameter name malformed");
}

bool isExecuteSql(const QString &procedure)
{
    return procedure.compare(QLatin1String("sp_executesql"), Qt::CaseInsensitive) == 0;
}

} // namespace

RpcBatch rpcBatch(const RpcCall &call)
{
    RpcBatch batch;
    QStringList declarations{QStringLiteral("DECLARE @__rs int")};
    QStringList arguments;
    QStringList outputs{QStringLiteral("@__rs AS ") + resultMarker};
    const bool executeSql = isExecuteSql(call.procedure);
    for (size_t i = 0; i < call.parameters.size(); ++i) {
        const RpcParameter &parameter = call.parameters[i];
        const bool named = !parameter.name.isEmpty() && !(executeSql && i < 2);
        if (named)
            checkParameterName(parameter.name);
        const QString prefix = named ? parameter.name + QStringLiteral(" = ") : QString();
        if (parameter.useDefault) {
            arguments << prefix + QStringLiteral("DEFAULT");
            continue;
        }
        const QString variable = QStringLiteral("@__p%1").arg(i);
        const QString bound = QStringLiteral("p%1").arg(i);
        declarations << QStringLiteral("DECLARE %1 %2 SET %1 = :%3").arg(variable, parameter.typeName, bound);
        batch.parameters.push_back({bound, parameter.value});
        arguments << prefix + variable + (parameter.output ? QStringLiteral(" OUTPUT") : QString());
        if (parameter.output)
            outputs << variable;
    }
    batch.text = declarations.join(QLatin1Char(' ')) + QStringLiteral(" EXEC @__rs = ") + quotedName(call.procedure)
        + QLatin1Char(' ') + arguments.join(QStringLiteral(", ")) + QStringLiteral(" SELECT ") + outputs.join(QStringLiteral(", "));
    return batch;
}

std::optional<RpcResults> takeRpcResults(BatchOutput &output)
{
    auto &items = output.items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->kind != OutputItem::Kind::Rows)
            continue;
        const ResultSet &rows = it->rows;
        if (rows.columns.empty() || rows.columns[0].name != resultMarker || rows.rows.size() != 1)
            return std::nullopt;
        RpcResults results;
        results.returnStatus = static_cast<qint32>(rows.rows[0][0].toLongLong());
        results.outputs.assign(rows.rows[0].begin() + 1, rows.rows[0].end());
        auto first = std::next(it).base();
        auto last = std::next(first);
        if (last != items.end() && last->kind == OutputItem::Kind::RowsAffected)
            ++last;
        items.erase(first, last);
        return results;
    }
    return std::nullopt;
}

} // namespace tsql::tds
