// Base of statement nodes, the statement kinds and the parsed batch.
#pragma once

#include "tsql/ast/node.h"

#include <vector>

namespace tsql::ast {

enum class StatementKind {
    // queries and data changes (dml.h)
    Select, Insert, Update, Delete, TruncateTable,
    // tables, indexes, databases (ddl.h)
    CreateTable, AlterTable, DropTable, CreateIndex, DropIndex,
    CreateDatabase, DropDatabase, AlterDatabase,
    // session and server (session.h)
    Use, SetOption, Grant, CreateLogin, AlterLogin, DropLogin, BackupLog, Dbcc,
    // flow and variables (control.h)
    Block, If, While, Break, Continue, Goto, Label, Return, Print, Raiserror, Throw, TryCatch,
    DeclareVariables, SetVariable, Execute,
    // cursors and transactions (control.h)
    DeclareCursor, OpenCursor, FetchCursor, CloseCursor, DeallocateCursor, Transaction,
    // modules (module.h)
    CreateProcedure, CreateFunction, CreateView, CreateTrigger, DropModule,
};

class Statement : public Node<StatementKind> {
public:
    using Node::Node;
};
using StatementPtr = std::shared_ptr<Statement>;
using StatementList = std::vector<StatementPtr>;

// A parsed batch: its top-level statements in order.
struct Batch {
    StatementList statements;
    QString toString() const; // statements one per line
};

} // namespace tsql::ast
