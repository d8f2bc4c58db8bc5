// Queries: FROM sources and joins, select lists with * expansion and
// aliases, WHERE/GROUP BY/HAVING/ORDER BY, TOP, DISTINCT and UNION.
#include "tsql/executor/context.h"
#include "tsql/executor/error_chain.h"
#include "tsql/executor/table_variables.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/variables.h"

#include "tsql/parser/parse_cache.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/query_errors.h"
#include "tsql/runtime/schema_errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"
#include "tsql/storage/system_views.h"

namespace tsql::executor {

using storage::nameKey;
using storage::quoteName;

namespace {

QString writtenName(const ast::ObjectName &name)
{
    if (!name.database.isEmpty())
        return name.database + QLatin1Char('.') + name.schema + QLatin1Char('.') + name.name;
    if (!name.schema.isEmpty())
        return name.schema + QLatin1Char('.') + name.name;
    return name.name;
}

QString joinKeyword(ast::JoinType type)
{
    switch (type) {
    case ast::JoinType::Inner: return QStringLiteral("JOIN");
    case ast::JoinType::Left: return QStringLiteral("LEFT JOIN");
    case ast::JoinType::Right: return QStringLiteral("RIGHT JOIN");
    case ast::JoinType::Full: return QStringLiteral("FULL JOIN");
    case ast::JoinType::Cross: return QStringLiteral("CROSS JOIN");
    case ast::JoinType::CrossApply: case ast::JoinType::OuterApply: break;  // applySource
    }
    return {};
}

QString setKeyword(ast::SetOperator op)
{
    switch (op) {
    case ast::SetOperator::Union: return QStringLiteral(" UNION ");
    case ast::SetOperator::UnionAll: return QStringLiteral(" UNION ALL ");
    case ast::SetOperator::Except: return QStringLiteral(" EXCEPT ");
    case ast::SetOperator::Intersect: return QStringLiteral(" INTERSECT ");
    }
    return {};
}

// A catalogue view as SQLite reads it: with the database's name filled in where it has one.
QString systemViewSource(const catalog::TableInfo &info)
{
    const auto *view = info.system ? storage::findSystemView(info.object.name) : nullptr;
    if (!view || !view->readsDatabaseName())
        return info.sqliteName();
    QStringList columns;
    for (const auto &column : view->columns)
        columns << (column.expression == QLatin1String(storage::kDatabaseName)
                        ? storage::quoteString(info.database.name) + QStringLiteral(" AS ") + quoteName(column.name)
                        : quoteName(column.name));
    return QStringLiteral("(SELECT %1 FROM %2)").arg(columns.join(QStringLiteral(", ")), info.sqliteName());
}

} // namespace

int orderOrdinal(const ast::OrderItem &item, const std::vector<OutputColumn> &columns)
{
    if (const auto *lit = item.expr->as<ast::Literal>(); lit && lit->type == ast::Literal::Type::Integer) {
        const int ordinal = lit->text.toInt();
        if (ordinal < 1 || ordinal > int(columns.size()))
            throw errors::orderByPositionOutOfRange(lit->text);
        return ordinal;
    }
    if (const auto *ref = item.expr->as<ast::ColumnRef>(); ref && ref->parts.size() == 1) {
        const QString key = nameKey(ref->column());
        for (size_t i = 0; i < columns.size(); ++i)
            if (nameKey(columns[i].name) == key)
                return int(i) + 1;
    }
    return 0;
}

OutputColumn outputColumn(const QString &name, const SqlType &type, bool nullable)
{
    OutputColumn column;
    column.name = name;
    column.xtype = type.xtype;
    column.length = columnSizes(type).length;
    column.precision = type.precision;
    column.scale = type.scale;
    column.nullable = nullable;
    return column;
}

catalog::DatabaseInfo Translator::databaseOf(const ast::ObjectName &name)
{
    if (name.isTemporary())
        return catalog::Catalog::tempdb();
    if (name.database.isEmpty())
        return m_defaultDatabase ? *m_defaultDatabase : m_context.session.database();
    const auto database = m_context.session.catalog().database(name.database, catalog::OnMissing::Raise);
    // Attached now, before the statement opens a transaction (SQLite cannot attach inside one).
    m_context.session.catalog().schemaOf(*database);
    return *database;
}

const catalog::TableInfo &Translator::table(const ast::ObjectName &name)
{
    if (name.database.isEmpty() && name.schema.isEmpty() && m_context.localTables) {
        if (const catalog::TableInfo *local = m_context.localTables->find(name.name))
            return *local;
    }
    if (name.name.startsWith(QLatin1Char('@')))
        throw errors::undeclaredTableVariable(name.name);
    const auto database = databaseOf(name);
    // The catalogue views of the sys and INFORMATION_SCHEMA schemas go by their qualified names.
    const bool catalogSchema = name.schema.compare(QLatin1String("sys"), Qt::CaseInsensitive) == 0
                               || name.schema.compare(QLatin1String("INFORMATION_SCHEMA"), Qt::CaseInsensitive) == 0;
    auto found = m_context.session.catalog().table(
        database, catalogSchema ? name.schema + QLatin1Char('.') + name.name : name.name,
        catalog::OnMissing::ReturnNothing);
    if (!found)
        throw errors::invalidObject(writtenName(name));
    if (found->system && found->object.name == QLatin1String("sysprocesses"))
        m_usesProcesses = true;
    m_tables.push_back(std::move(*found));
    return m_tables.back();
}

QString Translator::fromSource(const ast::TableSource &source, Scope &scope)
{
    using K = ast::TableSource::Kind;
    switch (source.kind) {
    case K::Named: {
        if (const CommonTable *common = commonTable(source.name))
            return commonTableSource(*common, source, scope);
        const auto &info = table(source.name);
        Source entry{source.alias.isEmpty() ? source.name.name : source.alias, newAlias(), info.columns, &info,
                     writtenName(source.name)};
        if (info.object.xtype == QLatin1String("V") && !info.system) {
            QString sql = viewSource(info, entry);
            scope.sources.push_back(entry);
            return sql;
        }
        scope.sources.push_back(entry);
        return systemViewSource(info) + QStringLiteral(" AS ") + quoteName(entry.sqlAlias);
    }
    case K::Derived: {
        const TranslatedQuery sub = query(*source.query, scope.outer);
        Source entry{source.alias, newAlias(), {}, nullptr};
        QStringList names;
        for (size_t i = 0; i < sub.columns.size(); ++i) {
            catalog::ColumnInfo column;
            column.colid = int(i) + 1;
            column.name = i < size_t(source.columnAliases.size()) ? source.columnAliases[int(i)]
                                                                  : sub.columns[i].name;
            column.type = sub.types[i];
            names << quoteName(column.name);
            entry.columns.push_back(column);
        }
        scope.sources.push_back(entry);
        QString sql = QLatin1Char('(') + sub.sql + QStringLiteral(") AS ") + quoteName(entry.sqlAlias);
        if (!source.columnAliases.isEmpty())
            sql = QStringLiteral("(WITH %1(%2) AS (%3) SELECT * FROM %1) AS %4")
                      .arg(quoteName(entry.sqlAlias + QStringLiteral("_d")), names.join(QStringLiteral(", ")), sub.sql,
                           quoteName(entry.sqlAlias));
        return sql;
    }
    case K::Function:
        if (const QString sql = builtinTableSource(source, scope); !sql.isEmpty())
            return sql;
        return functionSource(source, scope);
    case K::Join: {
        if (source.joinType == ast::JoinType::CrossApply || source.joinType == ast::JoinType::OuterApply)
            return applySource(source, scope);
        const QString left = fromSource(*source.left, scope);
        QString right = fromSource(*source.right, scope);
        if (source.right->kind == K::Join)
            right = QLatin1Char('(') + right + QLatin1Char(')');
        QString sql = left + QLatin1Char(' ') + joinKeyword(source.joinType) + QLatin1Char(' ') + right;
        if (source.on)
            sql += QStringLiteral(" ON ") + condition(*source.on, &scope);
        return sql;
    }
    }
    return {};
}

// A view is read as a derived table: its stored SELECT translated in the
// view's own database, its columns named as the catalogue records them.
QString Translator::viewSource(const catalog::TableInfo &view, Source &entry)
{
    if (++m_viewDepth > 32)
        throw errors::nestingTooDeep();
    const auto batch = parsedBatch(m_context.session.catalog().moduleText(view.database, view.object.id));
    const auto *create =
        batch->statements.empty() ? nullptr : batch->statements.front()->as<ast::CreateViewStatement>();
    if (!create)
        throw errors::invalidObject(view.object.name);
    const auto saved = m_defaultDatabase;
    m_defaultDatabase = view.database;
    const TranslatedQuery body = query(*create->query, nullptr, true);
    m_defaultDatabase = saved;
    --m_viewDepth;
    // The columns recorded when the view was made (or refreshed), whatever
    // its query yields now: a SELECT * view does not see added columns.
    if (body.columns.size() < view.columns.size())
        throw ErrorChain{{errors::viewMoreColumnNames(view.object.name), errors::viewBindingErrors(view.object.name)}};
    QStringList names;
    for (const auto &column : view.columns)
        names << QStringLiteral("c%1 AS %2").arg(column.colid).arg(quoteName(column.name));
    entry.table = nullptr;
    return QStringLiteral("(SELECT %1 FROM (%2)) AS %3")
        .arg(names.join(QStringLiteral(", ")), body.sql, quoteName(entry.sqlAlias));
}

QString Translator::queryBlock(const ast::QueryBlock &block, const Scope *outer, bool outputAliases,
                              std::vector<OutputColumn> &columns, std::vector<SqlType> &types, bool withTop,
                              const std::vector<ast::OrderItem> *orderBy)
{
    const bool rowid = std::exchange(m_rowidRequested, false);
    const bool outerWindows = std::exchange(m_windowsAllowed, false);
    Scope scope;
    scope.outer = outer;
    QStringList from;
    for (const auto &source : block.from)
        from << fromSource(*source, scope);

    QStringList items;
    auto add = [&](const QString &sql, const QString &name, const SqlType &type, bool nullable) {
        const QString sqlName = outputAliases ? QStringLiteral("c%1").arg(columns.size() + 1) : name;
        items << (sqlName.isEmpty() ? sql : sql + QStringLiteral(" AS ") + quoteName(sqlName));
        columns.push_back(outputColumn(name, type, nullable));
        types.push_back(type);
    };
    m_windowsAllowed = true;
    for (const auto &item : block.items) {
        switch (item.kind) {
        case ast::SelectItem::Kind::Star: {
            const auto *star = item.expr->as<ast::Star>();
            const QString qualifier = star && !star->qualifier.isEmpty() ? star->qualifier.last() : QString();
            bool matched = false;
            for (const auto &source : scope.sources) {
                if (!qualifier.isEmpty() && nameKey(source.name) != nameKey(qualifier))
                    continue;
                matched = true;
                for (const auto &column : source.columns)
                    add(source.columnText(column), column.name, column.type, column.nullable);
            }
            if (!qualifier.isEmpty() && !matched)
                throw errors::multiPartIdentifier(star->qualifier.join(QLatin1Char('.')));
            if (scope.sources.empty())
                throw errors::mustSpecifyTable();
            break;
        }
        case ast::SelectItem::Kind::Expression: {
            const Fragment value = expression(*item.expr, &scope);
            // Computed text compares as the columns do (DISTINCT, UNION, ORDER BY).
            const bool computed = value.name.isEmpty();
            QString sql = value.sql;
            if (computed && value.type.isCharacter())
                sql = QLatin1Char('(') + value.sql + QLatin1Char(')') + collate();
            else if (computed && value.type.isExactNumeric())
                sql = exactSide(value) + exactCollate();
            add(sql, item.alias.isEmpty() ? value.name : item.alias, value.type, value.nullable);
            break;
        }
        case ast::SelectItem::Kind::Assign: {
            // Only a SELECT that assigns every item is translated with live variables.
            if (!m_liveVariables)
                throw errors::assignmentWithRetrieval();
            variableType(m_context, item.variable);
            const Fragment value = expression(*item.expr, &scope);
            add(value.sql, item.variable, value.type, value.nullable);
            break;
        }
        }
    }

    m_windowsAllowed = false;
    // A recursive member's rows carry their level, checked against MAXRECURSION.
    if (m_recursion && m_recursion->scope == &scope)
        items << QStringLiteral("t_cte_level(%1.nv_level + 1, %2)").arg(quoteName(m_recursion->alias)).arg(m_maxRecursion);

    const bool grouped = isGrouped(block);
    if (rowid && scope.sources.size() == 1 && !block.distinct && !grouped) {
        const Source &source = scope.sources.front();
        if (source.table && !source.table->system && source.table->object.xtype == QLatin1String("U")) {
            items << quoteName(source.sqlAlias) + QStringLiteral(".rowid");
            m_rowidTable = source.table;
        }
    }

    QString rows;
    if (!from.isEmpty())
        rows += QStringLiteral(" FROM ") + from.join(QStringLiteral(", "));
    if (block.where)
        rows += QStringLiteral(" WHERE ") + condition(*block.where, &scope);
    if (!block.groupBy.empty()) {
        QStringList groups;
        for (const auto &group : block.groupBy)
            groups << expression(*group, &scope).sql;
        rows += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
    }
    if (block.having)
        rows += QStringLiteral(" HAVING ") + condition(*block.having, &scope);
    // The one group of HAVING without GROUP BY, which SQLite sees only with an
    // aggregate in the select list: the select list is read from its row.
    if (block.having && block.groupBy.empty() && !selectListAggregates(block))
        rows = QStringLiteral(" FROM (SELECT count(*)%1)").arg(rows);
    QString sql = QStringLiteral("SELECT ");
    if (block.distinct)
        sql += QStringLiteral("DISTINCT ");
    sql += items.join(QStringLiteral(", ")) + rows;
    if (orderBy && !orderBy->empty()) {
        QStringList order;
        m_windowsAllowed = true;
        for (const auto &item : *orderBy) {
            const int ordinal = orderOrdinal(item, columns);
            const QString term = ordinal ? QString::number(ordinal) : sortKey(expression(*item.expr, &scope));
            order << term + (item.descending ? QStringLiteral(" DESC") : QString());
        }
        m_windowsAllowed = false;
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    }
    if (withTop && block.top) {
        if (block.topPercent)
            throw errors::syntaxNearKeyword(QStringLiteral("PERCENT"));
        sql += QStringLiteral(" LIMIT ") + expression(*block.top, &scope).sql;
    }
    m_windowsAllowed = outerWindows;
    if (grouped)
        checkGrouping(block, scope, orderBy, columns);
    return sql;
}

QString sortKey(const Fragment &value)
{
    return value.type.isExactNumeric() ? exactSide(value) + exactCollate() : value.sql;
}

// OFFSET takes a non-negative integer, FETCH a positive one; a literal is
// checked here, an expression as SQLite reads it.
QString Translator::offsetClause(const ast::Query &query)
{
    if (!query.offset)
        return {};
    if (query.first().top)
        throw errors::topWithOffset();
    const auto literalValue = [](const ast::ExprPtr &expr) -> std::optional<qint64> {
        const auto *unary = expr->as<ast::Unary>();
        const auto *lit = (unary && unary->op == ast::UnaryOp::Minus ? unary->operand : expr)->as<ast::Literal>();
        if (!lit)
            return std::nullopt;
        if (lit->type != ast::Literal::Type::Integer)
            throw errors::offsetNotInteger();
        return unary ? -lit->text.toLongLong() : lit->text.toLongLong();
    };
    if (const auto offset = literalValue(query.offset); offset && *offset < 0)
        throw errors::negativeOffset();
    if (query.fetch)
        if (const auto fetch = literalValue(query.fetch); fetch && *fetch <= 0)
            throw errors::fetchNotPositive();
    const QString fetch = query.fetch ? expression(*query.fetch, nullptr).sql : QStringLiteral("-1");
    return QStringLiteral(" LIMIT %1 OFFSET %2").arg(fetch, expression(*query.offset, nullptr).sql);
}

TranslatedQuery Translator::query(const ast::Query &query, const Scope *outer, bool outputAliases)
{
    if (query.with.empty())
        return combinedQuery(query, outer, outputAliases);
    const size_t visible = m_commonTables.size();
    const QString with = withClause(query);
    TranslatedQuery result = combinedQuery(query, outer, outputAliases);
    result.sql = with + result.sql;
    m_commonTables.resize(visible);
    return result;
}

TranslatedQuery Translator::combinedQuery(const ast::Query &query, const Scope *outer, bool outputAliases)
{
    TranslatedQuery result;
    if (query.terms.size() == 1) {
        result.sql = queryBlock(query.terms.front().block, outer, outputAliases, result.columns, result.types, true,
                               &query.orderBy);
        result.sql += offsetClause(query);
        return result;
    }
    m_rowidRequested = false;
    for (size_t i = 0; i < query.terms.size(); ++i) {
        const auto &term = query.terms[i];
        std::vector<OutputColumn> columns;
        std::vector<SqlType> types;
        QString sql = queryBlock(term.block, outer, outputAliases, columns, types, true, nullptr);
        if (term.block.top)
            sql = QStringLiteral("SELECT * FROM (%1)").arg(sql);
        if (i == 0) {
            result.columns = columns;
            result.types = types;
        } else {
            if (columns.size() != result.columns.size())
                throw errors::unionColumnCount();
            for (size_t c = 0; c < types.size(); ++c)
                result.types[c] = combinedType(result.types[c], types[c]);
            result.sql += setKeyword(term.op);
        }
        result.sql += sql;
    }
    if (!query.orderBy.empty()) {
        QStringList order;
        for (const auto &item : query.orderBy) {
            const int ordinal = orderOrdinal(item, result.columns);
            if (!ordinal)
                throw errors::orderByNotInUnionSelect();
            order << QString::number(ordinal) + (item.descending ? QStringLiteral(" DESC") : QString());
        }
        result.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    }
    result.sql += offsetClause(query);
    return result;
}

} // namespace tsql::executor
