// Session and server statements: USE, SET options, GRANT, logins,
// BACKUP LOG and DBCC.
#pragma once

#include "tsql/ast/ddl.h"

namespace tsql::ast {

struct UseStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Use;
    UseStatement() : Statement(kKind) {}
    QString database;
    QString toString() const override;
};

// SET <option> ...: the session options that are not variable assignments.
struct SetOptionStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::SetOption;
    SetOptionStatement() : Statement(kKind) {}
    enum class Form {
        OnOff,          // SET NOCOUNT ON; SET ANSI_NULLS, QUOTED_IDENTIFIER OFF
        Value,          // SET LANGUAGE us_english; SET DATEFORMAT dmy; SET ROWCOUNT 10
        IdentityInsert, // SET IDENTITY_INSERT t ON
        IsolationLevel, // SET TRANSACTION ISOLATION LEVEL READ COMMITTED
    };
    Form form = Form::OnOff;
    QStringList options; // upper case: NOCOUNT, ANSI_NULLS, LANGUAGE ...
    bool on = false;     // OnOff, IdentityInsert
    // Value: an identifier (us_english, dmy) as a ColumnRef of one part,
    // or a literal or @variable as written.
    ExprPtr value;
    ObjectName table;    // IdentityInsert
    QString level;       // IsolationLevel, upper case words: READ COMMITTED
    QString toString() const override;
};

// GRANT/REVOKE/DENY: accepted and recorded as written.
struct GrantStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Grant;
    GrantStatement() : Statement(kKind) {}
    QString verb;            // GRANT, REVOKE or DENY
    QStringList permissions; // upper case: ALL PRIVILEGES, SELECT, EXECUTE ...
    ObjectName object;       // empty name for statement permissions (GRANT CREATE TABLE TO x)
    QStringList principals;
    bool withGrantOption = false;
    QString toString() const override;
};

// CREATE LOGIN n WITH PASSWORD = 'x', DEFAULT_DATABASE = d, ...
struct CreateLoginStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::CreateLogin;
    CreateLoginStatement() : Statement(kKind) {}
    QString name;
    bool fromWindows = false;
    ExprPtr password;        // literal or variable; null when absent
    bool mustChange = false; // PASSWORD = 'x' MUST_CHANGE
    std::vector<OptionSetting> options; // DEFAULT_DATABASE, DEFAULT_LANGUAGE, CHECK_EXPIRATION, CHECK_POLICY ...
    QString toString() const override;
};

struct AlterLoginStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::AlterLogin;
    AlterLoginStatement() : Statement(kKind) {}
    QString name;
    enum class Action { Options, Enable, Disable };
    Action action = Action::Options;
    ExprPtr password;
    ExprPtr oldPassword;     // OLD_PASSWORD = 'x'
    std::vector<OptionSetting> options;
    QString toString() const override;
};

struct DropLoginStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::DropLogin;
    DropLoginStatement() : Statement(kKind) {}
    QString name;
    QString toString() const override;
};

// BACKUP LOG db [TO DISK = '...'] WITH TRUNCATE_ONLY | NO_LOG ...
struct BackupLogStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::BackupLog;
    BackupLogStatement() : Statement(kKind) {}
    ExprPtr database;    // identifier as a one-part ColumnRef, or @variable
    ExprPtr toDisk;      // null when absent
    std::vector<OptionSetting> options; // TRUNCATE_ONLY, NO_LOG ...
    QString toString() const override;
};

// DBCC command [(args)] [WITH options]
struct DbccStatement final : Statement {
    static constexpr StatementKind kKind = StatementKind::Dbcc;
    DbccStatement() : Statement(kKind) {}
    QString command;     // upper case: SHRINKFILE, CHECKIDENT ...
    ExprList arguments;  // identifiers as one-part ColumnRefs
    QStringList options; // WITH NO_INFOMSGS ...
    QString toString() const override;
};

} // namespace tsql::ast
