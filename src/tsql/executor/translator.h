// Translation of T-SQL expressions and queries into SQLite text after
// resolving every name against the catalogue. The result is one SQLite
// statement; T-SQL semantics come from the runtime's t_* functions and the
// TURKISH_CI_AS collation.
#pragma once

#include "tsql/ast/ast.h"
#include "tsql/catalog/catalog.h"
#include "tsql/engine/batch_output.h"
#include "tsql/runtime/types.h"

#include <deque>
#include <map>
#include <optional>

namespace tsql::executor {

struct ExecContext;
struct LoadedModule;

// A translated expression with the T-SQL type it yields.
struct Fragment {
    QString sql;
    SqlType type;
    bool nullable = true;
    QString name;      // column name when the expression is a plain column
};

// A table source visible to column references: its alias and columns.
struct Source {
    QString name;      // alias, or the table's name when it has none
    QString sqlAlias;  // alias in the generated SQL
    std::vector<catalog::ColumnInfo> columns;
    const catalog::TableInfo *table = nullptr; // named tables only
    QString written = {}; // a named table as written in FROM (db.dbo.t), for messages
    QStringList columnSql = {}; // SQL of each column when not alias.column (APPLY)

    // The SQL that reads column (one of columns).
    QString columnText(const catalog::ColumnInfo &column) const;
};

// OutputColumn metadata of a result column of the given type.
OutputColumn outputColumn(const QString &name, const SqlType &type, bool nullable);
// Product version text ("16.0.1000.6") and @@VERSION of an emulated major version.
QString productVersion(int major);
QString versionText(int major);

struct Scope {
    std::vector<Source> sources;
    const Scope *outer = nullptr;
};

// COUNT, SUM, MIN, MAX, AVG ... of the block they appear in.
bool isAggregateCall(const ast::FunctionCall &call);
// Whether block has GROUP BY, HAVING or an aggregate in its select list (translate_grouping.cpp).
bool isGrouped(const ast::QueryBlock &block);
bool selectListAggregates(const ast::QueryBlock &block);
// 1-based position of an ORDER BY item that names a result column, or 0.
int orderOrdinal(const ast::OrderItem &item, const std::vector<OutputColumn> &columns);

struct TranslatedQuery {
    QString sql;
    std::vector<OutputColumn> columns;
    std::vector<SqlType> types;
};

// A common table expression of the statement being translated.
struct CommonTable {
    QString name;     // as written
    QString sqlName;  // its name in the generated WITH
    std::vector<catalog::ColumnInfo> columns;
};

// Thrown by a compile-only translation that cannot go on without running
// something: the statement is resolved when it runs.
struct ResolvedAtRun {};

class Translator {
public:
    explicit Translator(ExecContext &context);

    Fragment expression(const ast::Expr &expr, const Scope *scope);
    // A predicate (WHERE, ON, IF): SQL text that SQLite reads as true/false.
    QString condition(const ast::Expr &expr, const Scope *scope);
    // A full query. With outputAliases the result columns are named c1..cn.
    TranslatedQuery query(const ast::Query &query, const Scope *outer, bool outputAliases = false);

    // Resolves a table name (db.schema.name) to catalogue data kept alive by
    // the translator; raises 208 when it does not exist.
    const catalog::TableInfo &table(const ast::ObjectName &name);
    // Database a multipart name points into (current one when omitted); 911 when missing.
    catalog::DatabaseInfo databaseOf(const ast::ObjectName &name);

    // Adds the sources of a FROM entry to scope and returns its SQL.
    QString fromSource(const ast::TableSource &source, Scope &scope);
    // CROSS APPLY and OUTER APPLY of join (translate_apply.cpp).
    QString applySource(const ast::TableSource &join, Scope &scope);
    QString newAlias();

    // Unqualified names resolve in database instead of the session's (view bodies).
    void setDefaultDatabase(const catalog::DatabaseInfo &database) { m_defaultDatabase = database; }

    // Variables read their value at each evaluation (t_variable) instead of
    // once per statement as bound parameters: SELECT @v = @v + col.
    void setLiveVariables(bool live) { m_liveVariables = live; }

    // Translation only, for the batch compiler: a multi-statement table
    // function is not run (ResolvedAtRun instead).
    void setCompileOnly() { m_compileOnly = true; }

    // While values is set, integer, decimal, string and NULL literals (and
    // negative numbers) are written as :nv_vN, N their index in values, with
    // their types as written, so that statements that differ only in them
    // share one compiled statement; past kMaxBoundLiterals they are written
    // out again.
    void setBoundLiterals(std::vector<QVariant> *values) { m_boundLiterals = values; }
    static constexpr std::size_t kMaxBoundLiterals = 30000; // SQLite allows 32766

    // True when the text reads master..sysprocesses (the caller refreshes it first).
    bool usesProcesses() const { return m_usesProcesses; }

    // The next query's rows carry the rowid of their table as one more, last
    // column when they come from one user table (no DISTINCT or GROUP BY):
    // rowidTable() then names it. For cursors that UPDATE ... WHERE CURRENT OF.
    void requestRowids() { m_rowidRequested = true; }
    const catalog::TableInfo *rowidTable() const { return m_rowidTable; }

private:
    // A literal, or a negated numeric one, as a bound value when binding is on.
    Fragment boundLiteral(const ast::Literal &lit, bool negated = false);
    Fragment column(const ast::ColumnRef &ref, const Scope *scope);
    Fragment variable(const QString &name);
    // ERROR_MESSAGE() and the other CATCH functions, and user-defined
    // scalar functions; handled is false for any other name.
    Fragment moduleFunction(const ast::FunctionCall &call, const Scope *scope, bool &handled);
    // A table-valued function in FROM: an inline one read as a derived
    // table, a multi-statement one run into its result table first.
    QString functionSource(const ast::TableSource &source, Scope &scope);
    QString tableFunctionSource(const LoadedModule &module, const ast::TableSource &source, Scope &scope);
    Fragment function(const ast::FunctionCall &call, const Scope *scope);
    Fragment catalogFunction(const QString &name, const ast::FunctionCall &call, const Scope *scope, bool &handled);
    Fragment binary(const ast::Binary &binary, const Scope *scope);
    QString queryBlock(const ast::QueryBlock &block, const Scope *outer, bool outputAliases,
                      std::vector<OutputColumn> &columns, std::vector<SqlType> &types, bool withTop,
                      const std::vector<ast::OrderItem> *orderBy);
    QString subquery(const ast::Query &query, const Scope *scope, SqlType *firstType = nullptr);
    // The query's terms with their set operators, ORDER BY and OFFSET (query() adds WITH).
    TranslatedQuery combinedQuery(const ast::Query &query, const Scope *outer, bool outputAliases);
    // 8121/8120/8127 for the columns of a grouped block outside aggregates and GROUP BY.
    void checkGrouping(const ast::QueryBlock &block, const Scope &scope, const std::vector<ast::OrderItem> *orderBy,
                       const std::vector<OutputColumn> &columns);
    void ungroupedColumns(const ast::Expr &expr, const Scope &scope, const QStringList &groups, QStringList &found);
    QString viewSource(const catalog::TableInfo &view, Source &entry);
    // OFFSET ... FETCH of a query as SQLite's LIMIT ... OFFSET ...; empty without.
    QString offsetClause(const ast::Query &query);

    // Window functions (translate_window.cpp): a call with OVER, or a
    // ranking function without one (10753); handled is false otherwise.
    Fragment windowFunction(const ast::FunctionCall &call, const Scope *scope, bool &handled);
    QString windowClause(const ast::WindowSpec &over, const Scope *scope);
    // IIF, CHOOSE, CONCAT, CONCAT_WS and the version each built-in function
    // came with (translate_newer_functions.cpp); handled is false for others.
    Fragment newerFunction(const QString &name, const ast::FunctionCall &call, const Scope *scope, bool &handled);
    // STRING_SPLIT in FROM (translate_newer_functions.cpp); empty for any other function.
    QString builtinTableSource(const ast::TableSource &source, Scope &scope);

    // Common table expressions (translate_cte.cpp): the WITH prefix of a
    // query; its tables stay in m_commonTables while the query is translated.
    QString withClause(const ast::Query &query);
    QString commonTableDefinition(const ast::CommonTableExpression &cte);
    const CommonTable *commonTable(const ast::ObjectName &name) const;
    // A reference to a common table in FROM, added to scope.
    QString commonTableSource(const CommonTable &table, const ast::TableSource &source, Scope &scope);

    ExecContext &m_context;
    std::deque<catalog::TableInfo> m_tables;
    int m_aliasCounter = 0;
    bool m_usesProcesses = false;
    std::optional<catalog::DatabaseInfo> m_defaultDatabase;
    int m_viewDepth = 0;
    bool m_liveVariables = false;
    bool m_compileOnly = false;
    bool m_rowidRequested = false;
    std::vector<QVariant> *m_boundLiterals = nullptr;
    const catalog::TableInfo *m_rowidTable = nullptr;
    // Inside an inline function's query its parameters stand for the
    // translated arguments (keyed by nameKey); no other variable is visible.
    std::optional<std::map<QString, Fragment>> m_parameters;
    std::vector<CommonTable> m_commonTables;
    // The recursive member being translated: the alias its block reads the
    // common table by, set by commonTableSource in that block's scope.
    struct Recursion {
        QString name;
        QString alias;
        const Scope *scope = nullptr;
    };
    std::optional<Recursion> m_recursion;
    int m_maxRecursion = 100;
    bool m_windowsAllowed = false; // select list and ORDER BY only
};

// The T-SQL collation clause every comparison carries.
inline QString collate() { return QStringLiteral(" COLLATE TURKISH_CI_AS"); }
// Exact numbers (decimal, money) compare, sort and group by value: the
// expression as decimal text (a plain decimal column as is, so that its index
// serves) followed by exactCollate().
QString exactSide(const Fragment &value);
QString exactCollate();
// A value as ORDER BY sorts it: exact numbers by value.
QString sortKey(const Fragment &value);

} // namespace tsql::executor
