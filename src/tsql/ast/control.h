// Control-of-flow, variables, EXECUTE, cursors and transactions.
#pragma once

#include "tsql/ast/ddl.h"
#include "tsql/ast/query.h"

namespace tsql::ast {

struct BlockStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Block;
    BlockStatement() : Statement(kKind) {}
    StatementList statements; // BEGIN ... END, may be empty
    QString toString() const override;
};

struct IfStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::If;
    IfStatement() : Statement(kKind) {}
    ExprPtr condition;
    StatementPtr then;
    StatementPtr otherwise; // null without ELSE
    QString toString() const override;
};

struct WhileStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::While;
    WhileStatement() : Statement(kKind) {}
    ExprPtr condition;
    StatementPtr body;
    QString toString() const override;
};

struct BreakStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Break;
    BreakStatement() : Statement(kKind) {}
    QString toString() const override;
};

struct ContinueStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Continue;
    ContinueStatement() : Statement(kKind) {}
    QString toString() const override;
};

// GOTO label
struct GotoStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Goto;
    GotoStatement() : Statement(kKind) {}
    QString label;
    QString toString() const override;
};

// label: (where a GOTO of the same batch or module body goes on)
struct LabelStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Label;
    LabelStatement() : Statement(kKind) {}
    QString name;
    QString toString() const override;
};

struct ReturnStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Return;
    ReturnStatement() : Statement(kKind) {}
    ExprPtr value; // null for a bare RETURN
    QString toString() const override;
};

struct PrintStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Print;
    PrintStatement() : Statement(kKind) {}
    ExprPtr value;
    QString toString() const override;
};

// RAISERROR (msg, severity, state [, args]) [WITH LOG|NOWAIT|SETERROR]
struct RaiserrorStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Raiserror;
    RaiserrorStatement() : Statement(kKind) {}
    ExprList arguments;  // message (text, number or @v), severity, state, args...
    QStringList options; // upper case
    QString toString() const override;
};

struct ThrowStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Throw;
    ThrowStatement() : Statement(kKind) {}
    ExprList arguments; // empty (rethrow) or number, message, state
    QString toString() const override;
};

struct TryCatchStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::TryCatch;
    TryCatchStatement() : Statement(kKind) {}
    StatementList tryStatements;
    StatementList catchStatements;
    QString toString() const override;
};

// DECLARE @a int = 1, @b varchar(10), @t TABLE (...)
struct DeclareVariablesStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DeclareVariables;
    DeclareVariablesStatement() : Statement(kKind) {}
    struct Declaration {
        QString name;            // with the leading @
        TypeSpec type;           // empty for a table variable or CURSOR
        bool cursor = false;     // DECLARE @c CURSOR
        ExprPtr initial;         // null when absent
        bool table = false;      // @t TABLE (...)
        std::vector<ColumnDef> columns;      // table variable
        std::vector<Constraint> constraints; // table variable
    };
    std::vector<Declaration> declarations;
    QString toString() const override;
};

// SET @v = expr, SET @v += expr, SET @c = CURSOR FOR ...
struct SetVariableStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::SetVariable;
    SetVariableStatement() : Statement(kKind) {}
    QString name;          // with the leading @
    std::optional<BinaryOp> compound; // += -> Add, -= ... ; empty for =
    ExprPtr value;
    QString toString() const override;
};

// EXEC [@rc =] proc args | EXEC ('text' + @v)
struct ExecuteStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Execute;
    ExecuteStatement() : Statement(kKind) {}
    struct Argument {
        QString name;          // @param = value; empty when positional
        ExprPtr value;         // DEFAULT is a DefaultValue
        bool output = false;   // OUTPUT / OUT
        QString toString() const;
    };
    bool keywordWritten = true; // false for a batch that starts with a bare procedure name
    QString returnVariable;    // @rc of EXEC @rc = proc; empty when none
    ObjectName procedure;      // proc;1 keeps the number in procedureNumber
    int procedureNumber = 0;
    QString procedureVariable; // EXEC @name args: the procedure named by a variable
    std::vector<Argument> arguments;
    bool dynamic = false;      // EXEC ('...')
    ExprList dynamicParts;     // the concatenated parts of EXEC (...)
    bool withRecompile = false;
    QString toString() const override;
};

// DECLARE c CURSOR [LOCAL|GLOBAL] [FORWARD_ONLY|SCROLL] [STATIC|...] FOR select [FOR UPDATE [OF ...]],
// or SET @c = CURSOR ... FOR select (a cursor for a cursor variable).
struct DeclareCursorStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DeclareCursor;
    DeclareCursorStatement() : Statement(kKind) {}
    QString name;          // cursor name, or the @variable of SET
    bool variable = false; // SET @c = CURSOR ...
    QStringList options;   // upper case, in order: LOCAL, FAST_FORWARD, READ_ONLY ...
    QueryPtr query;
    bool forUpdate = false;
    QStringList updateColumns;
    QString toString() const override;
};

// Shared shape of OPEN/CLOSE/DEALLOCATE.
struct CursorRef {
    QString name;      // cursor name or @variable
    bool global = false;
    QString toString() const;
};

struct OpenCursorStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::OpenCursor;
    OpenCursorStatement() : Statement(kKind) {}
    CursorRef cursor;
    QString toString() const override;
};

struct FetchCursorStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::FetchCursor;
    FetchCursorStatement() : Statement(kKind) {}
    QString direction;     // NEXT, PRIOR, FIRST, LAST, ABSOLUTE, RELATIVE; empty when omitted
    ExprPtr offset;        // ABSOLUTE/RELATIVE n
    CursorRef cursor;
    QStringList into;      // @variables
    QString toString() const override;
};

struct CloseCursorStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CloseCursor;
    CloseCursorStatement() : Statement(kKind) {}
    CursorRef cursor;
    QString toString() const override;
};

struct DeallocateCursorStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DeallocateCursor;
    DeallocateCursorStatement() : Statement(kKind) {}
    CursorRef cursor;
    QString toString() const override;
};

// BEGIN TRAN, COMMIT, ROLLBACK, SAVE TRAN
struct TransactionStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Transaction;
    TransactionStatement() : Statement(kKind) {}
    enum class Action { Begin, Commit, Rollback, Save };
    Action action = Action::Begin;
    QString name;          // transaction or savepoint name (or @variable); empty when none
    QString toString() const override;
};

} // namespace tsql::ast
