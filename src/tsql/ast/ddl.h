// Schema statements: tables with their columns and constraints, indexes
// and databases.
#pragma once

#include "tsql/ast/expression.h"
#include "tsql/ast/statement.h"

namespace tsql::ast {

enum class Clustering { Unspecified, Clustered, Nonclustered };
enum class Nullability { Unspecified, Null, NotNull };

struct IndexColumn {
    QString name;
    bool descending = false;
    QString toString() const;
};

// A name = value option of WITH (...): PAD_INDEX = OFF, FILLFACTOR = 90,
// DROP_EXISTING = ON. Name in upper case; value as written (ON, OFF, 90).
struct OptionSetting {
    QString name;
    QString value; // empty for a bare option (WITH DROP_EXISTING)
    QString toString() const;
};

enum class ReferentialAction { NoAction, Cascade, SetNull, SetDefault };

// PRIMARY KEY, UNIQUE, CHECK, FOREIGN KEY or DEFAULT, at column or table level.
struct Constraint {
    enum class Kind { PrimaryKey, Unique, Check, ForeignKey, Default };
    Kind kind = Kind::PrimaryKey;
    QString name;                     // CONSTRAINT name; empty when unnamed
    Clustering clustering = Clustering::Unspecified;
    std::vector<IndexColumn> columns; // key columns (empty at column level)
    std::vector<OptionSetting> options; // WITH (...) or WITH FILLFACTOR = n
    QString fileGroup;                // ON [PRIMARY]
    ExprPtr expr;                     // Check: the condition; Default: the value
    bool notForReplication = false;
    QString forColumn;                // Default added by ALTER TABLE ... FOR c
    ObjectName references;            // ForeignKey
    QStringList referencedColumns;
    ReferentialAction onDelete = ReferentialAction::NoAction;
    ReferentialAction onUpdate = ReferentialAction::NoAction;
    QString toString() const;
};

struct ColumnDef {
    QString name;
    TypeSpec type;                // empty for a computed column
    ExprPtr computed;             // c AS expr
    QString collation;
    Nullability nullability = Nullability::Unspecified;
    bool identity = false;
    QString identitySeed;         // as written, empty when IDENTITY has no arguments
    QString identityIncrement;
    bool rowGuidCol = false;
    std::vector<Constraint> constraints; // DEFAULT, PRIMARY KEY, UNIQUE, CHECK, REFERENCES, in order
    const Constraint *defaultConstraint() const;
    QString toString() const;
};

struct CreateTableStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateTable;
    CreateTableStatement() : Statement(kKind) {}
    ObjectName name;
    std::vector<ColumnDef> columns;
    std::vector<Constraint> constraints; // table level
    QString fileGroup;                   // ON [PRIMARY]
    QString textImageOn;                 // TEXTIMAGE_ON [PRIMARY]
    QString toString() const override;
};

struct AlterTableStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::AlterTable;
    AlterTableStatement() : Statement(kKind) {}
    enum class Action {
        Add,              // columns and/or constraints
        AlterColumn,      // column holds the new definition
        Drop,             // drops
        CheckConstraints, // [WITH CHECK|NOCHECK] CHECK|NOCHECK CONSTRAINT ALL|names
        EnableTrigger,    // ENABLE|DISABLE TRIGGER ALL|names
        DisableTrigger,
        LockEscalation,   // SET (LOCK_ESCALATION = lockEscalation)
    };
    enum class Check { Unspecified, Check, NoCheck };
    ObjectName table;
    Action action = Action::Add;
    Check withCheck = Check::Unspecified; // WITH CHECK / WITH NOCHECK before ADD
    std::vector<ColumnDef> columns;       // Add; AlterColumn has exactly one
    std::vector<Constraint> constraints;  // Add
    struct DropItem {
        bool column = false; // COLUMN x, else CONSTRAINT x
        QString name;
    };
    std::vector<DropItem> drops;          // Drop
    bool enableConstraints = true;        // CheckConstraints: CHECK vs NOCHECK
    QStringList names;                    // CheckConstraints/Enable/DisableTrigger; empty for ALL
    QString lockEscalation;               // LockEscalation: TABLE, AUTO or DISABLE
    QString toString() const override;
};

struct DropTableStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DropTable;
    DropTableStatement() : Statement(kKind) {}
    bool ifExists = false;
    std::vector<ObjectName> tables;
    QString toString() const override;
};

struct CreateIndexStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateIndex;
    CreateIndexStatement() : Statement(kKind) {}
    bool unique = false;
    Clustering clustering = Clustering::Unspecified;
    QString name;
    ObjectName table;
    std::vector<IndexColumn> columns;
    QStringList includeColumns;
    ExprPtr where;                        // filtered index
    std::vector<OptionSetting> options;   // WITH DROP_EXISTING gives {DROP_EXISTING, ""}
    QString fileGroup;
    bool dropExisting() const;
    QString toString() const override;
};

struct DropIndexStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DropIndex;
    DropIndexStatement() : Statement(kKind) {}
    struct Target {
        ObjectName table; // t of t.i, or of `i ON t`
        QString index;
        bool onForm = false; // written as `i ON t`
    };
    bool ifExists = false;
    std::vector<Target> indexes;
    QString toString() const override;
};

struct CreateDatabaseStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateDatabase;
    CreateDatabaseStatement() : Statement(kKind) {}
    QString name;
    QString collation;
    QString fileSpecs; // ON ... LOG ON ... text, kept as written and otherwise ignored
    QString toString() const override;
};

struct DropDatabaseStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DropDatabase;
    DropDatabaseStatement() : Statement(kKind) {}
    bool ifExists = false;
    QStringList names;
    QString toString() const override;
};

struct AlterDatabaseStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::AlterDatabase;
    AlterDatabaseStatement() : Statement(kKind) {}
    QString name;                        // CURRENT stays "CURRENT" with current = true
    bool current = false;
    QString collation;                   // COLLATE x; options empty then
    std::vector<OptionSetting> options;  // SET A ON, B = 2 -> {A, ON}, {B, 2}
    QString termination;                 // WITH ROLLBACK IMMEDIATE / NO_WAIT, upper case
    QString toString() const override;
};

} // namespace tsql::ast
