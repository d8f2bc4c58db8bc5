// Conversion of written values, column defaults and identity counters.
#include "tsql/executor/column_values.h"

#include "tsql/executor/context.h"
#include "tsql/parser/parser.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

QString storeExpression(const Fragment &value, const catalog::ColumnInfo &column)
{
    return QStringLiteral("t_store(%1, '%2')").arg(value.sql, column.type.typeSpec());
}

QString defaultExpression(Translator &translator, const catalog::ColumnInfo &column)
{
    if (column.defaultText.isEmpty())
        return QStringLiteral("NULL");
    const auto expr = parseExpression(column.defaultText);
    return storeExpression(translator.expression(*expr, nullptr), column);
}

void IdentityCounter::load(ExecContext &context, const catalog::TableInfo &table)
{
    column = table.identityColumn();
    if (!column)
        return;
    auto &select = context.session.connection().cached(
        QStringLiteral("SELECT ident_current FROM %1.nv_columns WHERE id = ? AND colid = ?")
            .arg(storage::quoteName(table.schema)));
    select.bindInt(1, table.object.id);
    select.bindInt(2, column->colid);
    select.step();
    base = select.isNull(0) ? column->identitySeed - column->identityIncrement : select.integer(0);
    select.reset();
}

void IdentityCounter::advance(ExecContext &context, const catalog::TableInfo &table, qint64 count)
{
    if (!column || count == 0)
        return;
    const qint64 last = base + count * column->identityIncrement;
    auto &update = context.session.connection().cached(
        QStringLiteral("UPDATE %1.nv_columns SET ident_current = ? WHERE id = ? AND colid = ?")
            .arg(storage::quoteName(table.schema)));
    update.bindInt(1, last);
    update.bindInt(2, table.object.id);
    update.bindInt(3, column->colid);
    update.run();
    context.session.lastIdentity = last;
    context.session.sessionIdentity = last;
}

} // namespace tsql::executor
