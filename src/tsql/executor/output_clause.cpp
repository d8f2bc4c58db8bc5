// OUTPUT inserted.x, deleted.y, expressions [INTO target [(columns)]].
#include "tsql/executor/output_clause.h"

#include "tsql/executor/column_values.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

struct OutputRows {
    QString sql;  // SELECT of the values, in the order the statement changed the rows
    std::vector<Fragment> values;
    std::vector<OutputColumn> columns;
};

OutputRows outputRows(Translator &translator, const ast::OutputClause &output, const catalog::TableInfo *inserted,
                      const catalog::TableInfo *deleted)
{
    Scope scope;
    QStringList from;
    QString order;
    for (const auto &[name, table] : {std::pair{QStringLiteral("inserted"), inserted},
                                      std::pair{QStringLiteral("deleted"), deleted}}) {
        if (!table)
            continue;
        const QString alias = translator.newAlias();
        scope.sources.push_back({name, alias, table->columns, nullptr});
        from << table->sqliteName() + QStringLiteral(" AS ") + quoteName(alias);
        if (order.isEmpty())
            order = quoteName(alias) + QStringLiteral(".rowid");
    }
    QString join = from.join(QStringLiteral(" JOIN "));
    if (from.size() == 2)
        join += QStringLiteral(" ON %1.nv_rowid = %2.nv_rowid")
                    .arg(quoteName(scope.sources[0].sqlAlias), quoteName(scope.sources[1].sqlAlias));
    OutputRows rows;
    QStringList items;
    const auto add = [&](const Fragment &value, const QString &name) {
        items << QStringLiteral("%1 AS c%2").arg(value.sql).arg(items.size());
        rows.values.push_back(value);
        rows.columns.push_back(outputColumn(name, value.type, value.nullable));
    };
    for (const auto &item : output.items) {
        if (item.kind == ast::SelectItem::Kind::Assign)
            throw errors::syntaxNear(QStringLiteral("="));
        if (item.kind == ast::SelectItem::Kind::Expression) {
            const Fragment value = translator.expression(*item.expr, &scope);
            add(value, item.alias.isEmpty() ? value.name : item.alias);
            continue;
        }
        const auto *star = item.expr->as<ast::Star>();
        const QString qualifier = star && !star->qualifier.isEmpty() ? star->qualifier.last() : QString();
        bool matched = false;
        for (const auto &source : scope.sources) {
            if (!qualifier.isEmpty() && !storage::sameName(source.name, qualifier))
                continue;
            matched = true;
            for (const auto &column : source.columns)
                add({quoteName(source.sqlAlias) + QLatin1Char('.') + quoteName(column.name), column.type, true,
                     column.name},
                    column.name);
        }
        if (!matched)
            throw errors::multiPartIdentifier(star ? star->qualifier.join(QLatin1Char('.')) : QString());
    }
    rows.sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(items.join(QStringLiteral(", ")), join, order);
    return rows;
}

// OUTPUT ... INTO: the values stored into the target's columns (all but an identity one when none are named).
void outputInto(ExecContext &context, Translator &translator, const ast::OutputClause &output, const OutputRows &rows)
{
    const catalog::TableInfo &target = translator.table(*output.into);
    std::vector<const catalog::ColumnInfo *> columns;
    if (output.intoColumns.isEmpty()) {
        for (const auto &column : target.columns)
            if (!column.identity)
                columns.push_back(&column);
    } else {
        for (const QString &name : output.intoColumns) {
            const auto *column = target.findColumn(name);
            if (!column)
                throw errors::invalidColumn(name);
            columns.push_back(column);
        }
    }
    if (columns.size() != rows.values.size())
        throw errors::insertValueCountMismatch();
    QStringList names, values;
    for (size_t i = 0; i < columns.size(); ++i) {
        names << quoteName(columns[i]->name);
        values << storeExpression({QStringLiteral("q.c%1").arg(i), rows.values[i].type, true, {}}, *columns[i]);
    }
    const catalog::ColumnInfo *identity = target.identityColumn();
    if (identity && std::find(columns.begin(), columns.end(), identity) == columns.end()) {
        names << quoteName(identity->name);
        values << QStringLiteral(":nv_identity + (row_number() OVER ()) * %1").arg(identity->identityIncrement);
    } else {
        identity = nullptr;
    }
    auto &connection = context.session.connection();
    IdentityCounter counter;
    counter.load(context, target);
    auto &insert = connection.cached(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (%4) AS q")
            .arg(target.sqliteName(), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), rows.sql));
    context.bind(insert, {{QStringLiteral("nv_identity"), counter.base}});
    insert.run();
    if (identity)
        counter.advance(context, target, connection.changes());
}

} // namespace

void runOutput(ExecContext &context, const ast::OutputClause &output, const catalog::TableInfo *inserted,
               const catalog::TableInfo *deleted)
{
    Translator translator(context);
    const OutputRows rows = outputRows(translator, output, inserted, deleted);
    if (output.into)
        return outputInto(context, translator, output, rows);
    auto &select = context.session.connection().cached(rows.sql);
    context.bind(select);
    ResultSet result;
    result.columns = rows.columns;
    while (select.step()) {
        std::vector<QVariant> row;
        for (size_t i = 0; i < rows.values.size(); ++i)
            row.push_back(toClientValue(select.value(int(i)), rows.values[i].type));
        result.rows.push_back(std::move(row));
    }
    context.result(std::move(result));
}

} // namespace tsql::executor
