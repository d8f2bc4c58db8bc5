// Common table expressions: WITH name [(columns)] AS (query) translated to
// SQLite's WITH RECURSIVE. A recursive one is its anchor members, then
// UNION ALL its recursive members; its rows carry a hidden level that
// t_cte_level checks against MAXRECURSION (100 unless the statement says).
#include "tsql/executor/translator.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/query_errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;
using storage::sameName;

namespace {

bool sourceReads(const ast::TableSource &source, const QString &name);

bool blockReads(const ast::QueryBlock &block, const QString &name)
{
    return std::any_of(block.from.begin(), block.from.end(),
                       [&](const ast::TableSourcePtr &source) { return sourceReads(*source, name); });
}

// True when source names the common table `name` (derived tables included).
bool sourceReads(const ast::TableSource &source, const QString &name)
{
    using K = ast::TableSource::Kind;
    switch (source.kind) {
    case K::Named:
        return source.name.database.isEmpty() && source.name.schema.isEmpty() && sameName(source.name.name, name);
    case K::Derived:
        return std::any_of(source.query->terms.begin(), source.query->terms.end(),
                           [&](const ast::Query::Term &term) { return blockReads(term.block, name); });
    case K::Function:
        return false;
    case K::Join:
        return sourceReads(*source.left, name) || sourceReads(*source.right, name);
    }
    return false;
}

// The common table's columns: named by its column list or by the query.
std::vector<catalog::ColumnInfo> commonColumns(const ast::CommonTableExpression &cte, const TranslatedQuery &query)
{
    if (!cte.columns.isEmpty() && cte.columns.size() < qsizetype(query.columns.size()))
        throw errors::cteMoreColumns(cte.name);
    if (!cte.columns.isEmpty() && cte.columns.size() > qsizetype(query.columns.size()))
        throw errors::cteFewerColumns(cte.name);
    std::vector<catalog::ColumnInfo> columns;
    for (size_t i = 0; i < query.columns.size(); ++i) {
        catalog::ColumnInfo column;
        column.colid = int(i) + 1;
        column.name = cte.columns.isEmpty() ? query.columns[i].name : cte.columns[qsizetype(i)];
        if (column.name.isEmpty())
            throw errors::cteColumnUnnamed(int(i) + 1, cte.name);
        column.type = query.types[i];
        column.nullable = query.columns[i].nullable;
        columns.push_back(column);
    }
    return columns;
}

QString columnList(const std::vector<catalog::ColumnInfo> &columns, bool recursive)
{
    QStringList names;
    for (const auto &column : columns)
        names << quoteName(column.name);
    if (recursive)
        names << QStringLiteral("nv_level");
    return names.join(QStringLiteral(", "));
}

} // namespace

QString Translator::withClause(const ast::Query &query)
{
    if (query.maxRecursion && *query.maxRecursion > 32767)
        throw errors::maxRecursionTooLarge(*query.maxRecursion);
    m_maxRecursion = query.maxRecursion.value_or(100);
    QStringList definitions;
    for (const auto &cte : query.with)
        definitions << commonTableDefinition(cte);
    return QStringLiteral("WITH RECURSIVE ") + definitions.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

QString Translator::commonTableDefinition(const ast::CommonTableExpression &cte)
{
    const auto &terms = cte.query->terms;
    size_t anchors = 0;
    while (anchors < terms.size() && !blockReads(terms[anchors].block, cte.name))
        ++anchors;
    CommonTable table{cte.name, newAlias(), {}};
    if (anchors == terms.size()) {
        const TranslatedQuery body = query(*cte.query, nullptr);
        table.columns = commonColumns(cte, body);
        m_commonTables.push_back(table);
        return QStringLiteral("%1(%2) AS (%3)").arg(quoteName(table.sqlName), columnList(table.columns, false), body.sql);
    }
    if (anchors == 0)
        throw errors::noAnchorMember(cte.name);
    ast::Query anchorQuery;
    anchorQuery.terms.assign(terms.begin(), terms.begin() + qsizetype(anchors));
    const TranslatedQuery anchor = query(anchorQuery, nullptr);
    table.columns = commonColumns(cte, anchor);
    m_commonTables.push_back(table);
    QString sql = QStringLiteral("SELECT *, 0 FROM (%1)").arg(anchor.sql);
    for (size_t i = anchors; i < terms.size(); ++i) {
        if (terms[i].op != ast::SetOperator::UnionAll)
            throw errors::recursionWithoutUnionAll(cte.name);
        m_recursion = Recursion{cte.name, {}, nullptr};
        std::vector<OutputColumn> columns;
        std::vector<SqlType> types;
        const QString member = queryBlock(terms[i].block, nullptr, false, columns, types, true, nullptr);
        m_recursion.reset();
        if (columns.size() != table.columns.size())
            throw errors::unionColumnCount();
        // The recursive part yields exactly the anchor's types, lengths included.
        for (size_t c = 0; c < types.size(); ++c)
            if (types[c].typeSpec() != table.columns[c].type.typeSpec())
                throw errors::recursiveTypeMismatch(table.columns[c].name, cte.name);
        sql += QStringLiteral(" UNION ALL ") + member;
    }
    return QStringLiteral("%1(%2) AS (%3)").arg(quoteName(table.sqlName), columnList(table.columns, true), sql);
}

const CommonTable *Translator::commonTable(const ast::ObjectName &name) const
{
    if (!name.database.isEmpty() || !name.schema.isEmpty())
        return nullptr;
    for (auto it = m_commonTables.rbegin(); it != m_commonTables.rend(); ++it)
        if (sameName(it->name, name.name))
            return &*it;
    return nullptr;
}

QString Translator::commonTableSource(const CommonTable &table, const ast::TableSource &source, Scope &scope)
{
    Source entry{source.alias.isEmpty() ? table.name : source.alias, newAlias(), table.columns, nullptr};
    if (m_recursion && sameName(m_recursion->name, table.name)) {
        m_recursion->alias = entry.sqlAlias;
        m_recursion->scope = &scope;
    }
    scope.sources.push_back(entry);
    return quoteName(table.sqlName) + QStringLiteral(" AS ") + quoteName(entry.sqlAlias);
}

} // namespace tsql::executor
