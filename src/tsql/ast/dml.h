// Query and data change statements: SELECT, INSERT, UPDATE, DELETE,
// TRUNCATE TABLE.
#pragma once

#include "tsql/ast/query.h"
#include "tsql/ast/statement.h"

namespace tsql::ast {

struct SelectStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Select;
    SelectStatement() : Statement(kKind) {}
    QueryPtr query; // SELECT ... INTO sits in query->terms[0].block.into
    QString toString() const override;
};

struct ExecuteStatement;

// OUTPUT items [INTO target [(columns)]] of INSERT, UPDATE and DELETE.
struct OutputClause {
    std::vector<SelectItem> items;    // inserted./deleted. columns and expressions
    std::optional<ObjectName> into;   // a table, #temp or @table variable
    QStringList intoColumns;          // empty when not given
    QString toString() const;
};
using OutputClausePtr = std::shared_ptr<OutputClause>;

struct InsertStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Insert;
    InsertStatement() : Statement(kKind) {}
    enum class Source { Values, Query, DefaultValues, Execute };
    bool into = false;           // INTO was written
    ObjectName target;           // a table, #temp or @table variable (name starts with @)
    QStringList hints;           // WITH (TABLOCK)
    QStringList columns;         // empty when not given
    OutputClausePtr output;      // null when absent
    Source source = Source::Values;
    std::vector<ExprList> rows;  // Values: one list per row; DEFAULT is a DefaultValue
    QueryPtr query;              // Query
    std::shared_ptr<ExecuteStatement> execute; // Execute: INSERT t EXEC proc
    QString toString() const override;
};

// One `SET` entry of UPDATE: column = expr, @v = expr or @v = column = expr.
struct SetClause {
    QStringList column;  // column name parts (t.c), empty for a bare @v = expr
    QString variable;    // @v when assigned, else empty
    ExprPtr value;       // may be a DefaultValue
    QString toString() const;
};

struct UpdateStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Update;
    UpdateStatement() : Statement(kKind) {}
    ExprPtr top;                 // null when absent
    bool topPercent = false;
    ObjectName target;           // table name or an alias declared in FROM
    QStringList hints;
    std::vector<SetClause> sets;
    OutputClausePtr output;
    std::vector<TableSourcePtr> from; // empty when no FROM
    ExprPtr where;
    QString currentOf;           // WHERE CURRENT OF cursor
    QString toString() const override;
};

struct DeleteStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Delete;
    DeleteStatement() : Statement(kKind) {}
    ExprPtr top;
    bool topPercent = false;
    bool fromKeyword = false;    // DELETE FROM t vs DELETE t
    ObjectName target;           // table name or an alias declared in FROM
    QStringList hints;
    OutputClausePtr output;
    std::vector<TableSourcePtr> from; // the second FROM
    ExprPtr where;
    QString currentOf;
    QString toString() const override;
};

struct TruncateTableStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::TruncateTable;
    TruncateTableStatement() : Statement(kKind) {}
    ObjectName table;
    QString toString() const override;
};

} // namespace tsql::ast
