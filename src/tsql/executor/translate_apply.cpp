// CROSS APPLY and OUTER APPLY: the right side (a derived table or a
// table-valued function) may read the columns of the left. SQLite has no
// lateral join; for each left row a correlated subquery packs the right
// side's rows into a JSON array of row arrays that json_each unpacks, and the
// right side's columns read their place in each row array.
#include "tsql/executor/translator.h"

#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

// A table-valued function call as the query SELECT * FROM f(...).
std::shared_ptr<ast::Query> selectAllFrom(const ast::TableSource &source)
{
    auto star = std::make_shared<ast::Star>();
    ast::SelectItem item;
    item.kind = ast::SelectItem::Kind::Star;
    item.expr = star;
    auto query = std::make_shared<ast::Query>();
    query->line = source.line;
    query->terms.emplace_back();
    query->terms.back().block.line = source.line;
    query->terms.back().block.items.push_back(item);
    query->terms.back().block.from.push_back(std::make_shared<ast::TableSource>(source));
    return query;
}

} // namespace

QString Translator::applySource(const ast::TableSource &join, Scope &scope)
{
    const QString left = fromSource(*join.left, scope);
    const ast::TableSource &right = *join.right;
    const bool derived = right.kind == ast::TableSource::Kind::Derived;
    const auto query = derived ? right.query : selectAllFrom(right);
    const TranslatedQuery sub = this->query(*query, &scope, true);
    Source entry{right.alias.isEmpty() ? right.name.name : right.alias, newAlias(), {}, nullptr};
    QStringList cells;
    for (size_t i = 0; i < sub.columns.size(); ++i) {
        catalog::ColumnInfo column;
        column.colid = int(i) + 1;
        column.name = derived && i < size_t(right.columnAliases.size()) ? right.columnAliases[int(i)]
                                                                        : sub.columns[i].name;
        column.type = sub.types[i];
        entry.columns.push_back(column);
        entry.columnSql << QStringLiteral("json_extract(%1.value, '$[%2]')").arg(quoteName(entry.sqlAlias)).arg(i);
        cells << QStringLiteral("q.c%1").arg(i + 1);
    }
    scope.sources.push_back(entry);
    const QString rows = QStringLiteral("json_each((SELECT json_group_array(json_array(%1)) FROM (%2) AS q)) AS %3")
                             .arg(cells.join(QStringLiteral(", ")), sub.sql, quoteName(entry.sqlAlias));
    const bool outer = join.joinType == ast::JoinType::OuterApply;
    return left + (outer ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + rows
        + (outer ? QStringLiteral(" ON 1") : QString());
}

} // namespace tsql::executor
