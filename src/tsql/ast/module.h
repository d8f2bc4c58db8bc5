// Modules: procedures, functions, views and triggers, created, altered or
// dropped. Each keeps its source text for sp_helptext/OBJECT_DEFINITION.
#pragma once

#include "tsql/ast/control.h"

namespace tsql::ast {

enum class ModuleAction { Create, Alter, CreateOrAlter };

// Fields every CREATE/ALTER of a module has.
struct ModuleHeader {
    ModuleAction action = ModuleAction::Create;
    ObjectName name;
    QString sourceText;  // the statement's text from CREATE/ALTER to its end, as written
    QStringList options; // WITH RECOMPILE, ENCRYPTION, SCHEMABINDING ..., upper case
};

struct ProcedureParameter {
    QString name;        // with the leading @
    TypeSpec type;
    ExprPtr defaultValue; // null when none
    bool output = false;
    bool readOnly = false;
    QString toString() const;
};

struct CreateProcedureStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateProcedure;
    CreateProcedureStatement() : Statement(kKind) {}
    ModuleHeader header;
    int number = 0;      // proc;2
    std::vector<ProcedureParameter> parameters;
    StatementList body;  // the statements after AS
    QString toString() const override;
};

struct CreateFunctionStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateFunction;
    CreateFunctionStatement() : Statement(kKind) {}
    enum class Returns { Scalar, InlineTable, MultiStatementTable };
    ModuleHeader header;
    std::vector<ProcedureParameter> parameters;
    Returns returns = Returns::Scalar;
    TypeSpec returnType;           // Scalar
    QueryPtr returnQuery;          // InlineTable: RETURNS TABLE AS RETURN (select)
    QString tableVariable;         // MultiStatementTable: RETURNS @t TABLE (...)
    std::vector<ColumnDef> tableColumns;
    std::vector<Constraint> tableConstraints;
    StatementList body;            // Scalar and MultiStatementTable: BEGIN ... END content
    QString toString() const override;
};

struct CreateViewStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateView;
    CreateViewStatement() : Statement(kKind) {}
    ModuleHeader header;
    QStringList columns;           // view (a, b); empty when not given
    QueryPtr query;
    bool withCheckOption = false;
    QString toString() const override;
};

struct CreateTriggerStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateTrigger;
    CreateTriggerStatement() : Statement(kKind) {}
    enum class Timing { For, After, InsteadOf };
    ModuleHeader header;
    ObjectName table;
    Timing timing = Timing::For;
    bool onInsert = false;
    bool onUpdate = false;
    bool onDelete = false;
    bool notForReplication = false;
    StatementList body;
    QString toString() const override;
};

// DROP PROCEDURE|FUNCTION|VIEW|TRIGGER [IF EXISTS] a, b
struct DropModuleStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DropModule;
    DropModuleStatement() : Statement(kKind) {}
    enum class Type { Procedure, Function, View, Trigger };
    Type type = Type::Procedure;
    bool ifExists = false;
    std::vector<ObjectName> names;
    QString toString() const override;
};

} // namespace tsql::ast
