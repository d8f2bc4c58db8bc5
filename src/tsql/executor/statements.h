// One runner per statement kind; each runs its node on the session and
// reports through the context. Errors leave as tsql::Error.
#pragma once

#include "tsql/ast/ast.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

void runSelect(ExecContext &context, const ast::SelectStatement &statement);
void runInsert(ExecContext &context, const ast::InsertStatement &statement);
void runUpdate(ExecContext &context, const ast::UpdateStatement &statement);
void runDelete(ExecContext &context, const ast::DeleteStatement &statement);
void runTruncateTable(ExecContext &context, const ast::TruncateTableStatement &statement);
void runCreateTable(ExecContext &context, const ast::CreateTableStatement &statement);
void runAlterTable(ExecContext &context, const ast::AlterTableStatement &statement);
void runDropTable(ExecContext &context, const ast::DropTableStatement &statement);
void runCreateIndex(ExecContext &context, const ast::CreateIndexStatement &statement);
void runDropIndex(ExecContext &context, const ast::DropIndexStatement &statement);
void runCreateDatabase(ExecContext &context, const ast::CreateDatabaseStatement &statement);
void runDropDatabase(ExecContext &context, const ast::DropDatabaseStatement &statement);
void runAlterDatabase(ExecContext &context, const ast::AlterDatabaseStatement &statement);
void runUse(ExecContext &context, const ast::UseStatement &statement);
void runSetOption(ExecContext &context, const ast::SetOptionStatement &statement);
void runCreateView(ExecContext &context, const ast::CreateViewStatement &statement);
void runDropModule(ExecContext &context, const ast::DropModuleStatement &statement);
void runCreateProcedure(ExecContext &context, const ast::CreateProcedureStatement &statement);
void runCreateFunction(ExecContext &context, const ast::CreateFunctionStatement &statement);
void runCreateTrigger(ExecContext &context, const ast::CreateTriggerStatement &statement);
void runDeclareCursor(ExecContext &context, const ast::DeclareCursorStatement &statement);
void runOpenCursor(ExecContext &context, const ast::OpenCursorStatement &statement);
void runFetchCursor(ExecContext &context, const ast::FetchCursorStatement &statement);
void runCloseCursor(ExecContext &context, const ast::CloseCursorStatement &statement);
void runDeallocateCursor(ExecContext &context, const ast::DeallocateCursorStatement &statement);
void runPrint(ExecContext &context, const ast::PrintStatement &statement);
void runDeclareVariables(ExecContext &context, const ast::DeclareVariablesStatement &statement);
void runSetVariable(ExecContext &context, const ast::SetVariableStatement &statement);
void runRaiserror(ExecContext &context, const ast::RaiserrorStatement &statement);
void runThrow(ExecContext &context, const ast::ThrowStatement &statement);
void runTransaction(ExecContext &context, const ast::TransactionStatement &statement);
void runExecute(ExecContext &context, const ast::ExecuteStatement &statement);
void runCreateLogin(ExecContext &context, const ast::CreateLoginStatement &statement);
void runAlterLogin(ExecContext &context, const ast::AlterLoginStatement &statement);
void runDropLogin(ExecContext &context, const ast::DropLoginStatement &statement);
void runBackupLog(ExecContext &context, const ast::BackupLogStatement &statement);
void runDbcc(ExecContext &context, const ast::DbccStatement &statement);
void runCheckIdent(ExecContext &context, const ast::DbccStatement &statement);
void runSetIdentityInsert(ExecContext &context, const ast::SetOptionStatement &statement);
void runGrant(ExecContext &context, const ast::GrantStatement &statement);

// Evaluates a predicate (IF, WHILE) in one SQLite query.
bool evaluateCondition(ExecContext &context, const ast::Expr &condition);

} // namespace tsql::executor
