// The batch loop. After an error SQL Server either ends only the statement
// (constraint, truncation, NULL, duplicate key, arithmetic overflow, most DDL
// errors: the next statement runs) or the whole batch (name resolution
// 207/208/209/4104, undeclared names, syntax): the message table marks the
// second kind ends::Compile. Statements already done stay done. Inside BEGIN
// TRY an error goes to the CATCH block instead, except the second kind raised
// in the TRY's own batch or module (SQL Server finds those when it compiles
// it). Conversion errors (ends::Transaction) end the batch from any depth of
// procedure calls and roll back an open transaction; any other error leaves it
// open unless XACT_ABORT is on. A deadlock victim (1205) has its transaction
// rolled back at once, before any CATCH block runs, and its batch ends.
#include "tsql/executor/batch.h"

#include "tsql/executor/compile_checks.h"
#include "tsql/executor/error_chain.h"
#include "tsql/executor/evaluate.h"
#include "tsql/executor/module_call.h"
#include "tsql/executor/sqlite_errors.h"
#include "tsql/executor/statements.h"
#include "tsql/executor/cursor_set.h"
#include "tsql/executor/table_variables.h"
#include "tsql/executor/thrown_error.h"
#include "tsql/executor/transaction.h"
#include "tsql/parser/parse_cache.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/message_table.h"
#include "tsql/storage/name_key.h"

namespace tsql::executor {

namespace {

// Ends the running batch or module call (a compile-time error ends only the
// module it is found in), or with wholeBatch every level of the batch.
struct BatchAborted {
    bool wholeBatch = false;
};
struct BatchCancelled {};

// An error on its way to a CATCH block. A compile-time error skips the TRY
// blocks of the frame it was raised in.
struct CaughtError {
    ServerMessage message;
    const VariableFrame *skipFrame = nullptr;
};

bool changesData(ast::StatementKind kind)
{
    using K = ast::StatementKind;
    return kind == K::Insert || kind == K::Update || kind == K::Delete;
}

// What an error ends besides its statement.
enum class Ends { Statement, Module, Batch, BatchAndTransaction };

// Sends an error to the enclosing CATCH block, or into the output.
// A RAISERROR error (raised) is left alone by XACT_ABORT.
void deliver(ExecContext &context, const ServerMessage &message, bool dataChange, Ends ends, bool raised = false)
{
    if (context.session.modules.cancelRequested)
        throw BatchCancelled{};
    context.session.settings.lastError = message.number;
    syncTransaction(context.session);
    if (context.raiseErrors)
        throw Error(message);
    const unsigned endsToo = errors::endsOf(message.number);
    const bool compile = endsToo & errors::ends::Compile;
    if (compile ? context.callerTryDepth > 0 : context.tryDepth > 0) {
        // What would roll back outside TRY leaves the transaction uncommittable inside it.
        const bool dooms = (context.session.options.xactAbort && message.isError() && !raised)
                           || ends == Ends::BatchAndTransaction;
        if (dooms && context.session.settings.tranCount > 0)
            context.session.transaction.doomed = true;
        throw CaughtError{message, compile ? context.frame : nullptr};
    }
    OutputItem item;
    item.kind = OutputItem::Kind::Message;
    item.message = message;
    context.output.items.push_back(std::move(item));
    if (dataChange && !(endsToo & errors::ends::BeforeChange))
        context.info(3621, QStringLiteral("The statement has been terminated."));
    // Under SET XACT_ABORT ON every error, and a conversion error always,
    // rolls the transaction back and ends the batch.
    if ((context.session.options.xactAbort && message.isError() && !raised) || ends == Ends::BatchAndTransaction) {
        rollbackAll(context.session);
        throw BatchAborted{true};
    }
    if (ends != Ends::Statement)
        throw BatchAborted{ends == Ends::Batch};
}

// With more, another message of the same failure follows: only the last one ends anything.
void report(ExecContext &context, const Error &error, int line, bool dataChange = false, bool raised = false,
            bool more = false)
{
    ServerMessage message = error.message();
    // An error that names its procedure already carries its place (201 has line 0).
    if (message.procedure.isEmpty()) {
        message.line = line;
        message.procedure = context.procedure;
    }
    const unsigned endsToo = errors::endsOf(message.number);
    if (endsToo & errors::ends::RollbackAtOnce)
        rollbackAll(context.session);
    // Any error but RAISERROR's inside a trigger ends the batch.
    const bool endsBatch = (context.trigger && !raised) || (endsToo & errors::ends::Batch);
    const Ends ends = more                                     ? Ends::Statement
                      : endsToo & errors::ends::Transaction    ? Ends::BatchAndTransaction
                      : endsBatch                              ? Ends::Batch
                      : endsToo & errors::ends::Compile        ? Ends::Module
                                                               : Ends::Statement;
    deliver(context, message, dataChange, ends, raised);
}

void reportThrown(ExecContext &context, const ThrownError &thrown, int line)
{
    ServerMessage message = thrown.message;
    if (!thrown.rethrown) {
        message.line = line;
        message.procedure = context.procedure;
    }
    deliver(context, message, false, Ends::Batch);
}

const Parameters &noParameters()
{
    static const Parameters none;
    return none;
}

void runLeaf(ExecContext &context, const ast::Statement &statement)
{
    using K = ast::StatementKind;
    switch (statement.kind()) {
    case K::Select: return runSelect(context, *statement.as<ast::SelectStatement>());
    case K::Insert: return runInsert(context, *statement.as<ast::InsertStatement>());
    case K::Update: return runUpdate(context, *statement.as<ast::UpdateStatement>());
    case K::Delete: return runDelete(context, *statement.as<ast::DeleteStatement>());
    case K::TruncateTable: return runTruncateTable(context, *statement.as<ast::TruncateTableStatement>());
    case K::CreateTable: return runCreateTable(context, *statement.as<ast::CreateTableStatement>());
    case K::AlterTable: return runAlterTable(context, *statement.as<ast::AlterTableStatement>());
    case K::DropTable: return runDropTable(context, *statement.as<ast::DropTableStatement>());
    case K::CreateIndex: return runCreateIndex(context, *statement.as<ast::CreateIndexStatement>());
    case K::DropIndex: return runDropIndex(context, *statement.as<ast::DropIndexStatement>());
    case K::CreateDatabase: return runCreateDatabase(context, *statement.as<ast::CreateDatabaseStatement>());
    case K::DropDatabase: return runDropDatabase(context, *statement.as<ast::DropDatabaseStatement>());
    case K::AlterDatabase: return runAlterDatabase(context, *statement.as<ast::AlterDatabaseStatement>());
    case K::Use: return runUse(context, *statement.as<ast::UseStatement>());
    case K::SetOption: return runSetOption(context, *statement.as<ast::SetOptionStatement>());
    case K::Print: return runPrint(context, *statement.as<ast::PrintStatement>());
    case K::CreateView: return runCreateView(context, *statement.as<ast::CreateViewStatement>());
    case K::DropModule: return runDropModule(context, *statement.as<ast::DropModuleStatement>());
    case K::CreateProcedure: return runCreateProcedure(context, *statement.as<ast::CreateProcedureStatement>());
    case K::CreateFunction: return runCreateFunction(context, *statement.as<ast::CreateFunctionStatement>());
    case K::CreateTrigger: return runCreateTrigger(context, *statement.as<ast::CreateTriggerStatement>());
    case K::DeclareCursor: return runDeclareCursor(context, *statement.as<ast::DeclareCursorStatement>());
    case K::OpenCursor: return runOpenCursor(context, *statement.as<ast::OpenCursorStatement>());
    case K::FetchCursor: return runFetchCursor(context, *statement.as<ast::FetchCursorStatement>());
    case K::CloseCursor: return runCloseCursor(context, *statement.as<ast::CloseCursorStatement>());
    case K::DeallocateCursor: return runDeallocateCursor(context, *statement.as<ast::DeallocateCursorStatement>());
    case K::DeclareVariables: return runDeclareVariables(context, *statement.as<ast::DeclareVariablesStatement>());
    case K::SetVariable: return runSetVariable(context, *statement.as<ast::SetVariableStatement>());
    case K::Raiserror: return runRaiserror(context, *statement.as<ast::RaiserrorStatement>());
    case K::Throw: return runThrow(context, *statement.as<ast::ThrowStatement>());
    case K::Grant: return runGrant(context, *statement.as<ast::GrantStatement>());
    case K::Transaction: return runTransaction(context, *statement.as<ast::TransactionStatement>());
    case K::Execute: return runExecute(context, *statement.as<ast::ExecuteStatement>());
    case K::CreateLogin: return runCreateLogin(context, *statement.as<ast::CreateLoginStatement>());
    case K::AlterLogin: return runAlterLogin(context, *statement.as<ast::AlterLoginStatement>());
    case K::DropLogin: return runDropLogin(context, *statement.as<ast::DropLoginStatement>());
    case K::BackupLog: return runBackupLog(context, *statement.as<ast::BackupLogStatement>());
    case K::Dbcc: return runDbcc(context, *statement.as<ast::DbccStatement>());
    default: throw unsupportedStatement(statement);
    }
}

Flow runOne(ExecContext &context, const ast::Statement &statement);
Flow runList(ExecContext &context, const ast::StatementList &statements, bool jumping);

// Whether a pass of a WHILE body that ended with flow ends the loop; flow
// becomes what the loop itself ends with (BREAK: the statement after it).
bool endsLoop(Flow &flow)
{
    if (flow == Flow::Break) {
        flow = Flow::Next;
        return true;
    }
    return flow == Flow::Return || flow == Flow::Goto;
}

Flow runWhile(ExecContext &context, const ast::WhileStatement &loop)
{
    while (evaluateCondition(context, *loop.condition)) {
        if (context.session.modules.cancelRequested)
            throw BatchCancelled{};
        Flow flow = runOne(context, *loop.body);
        if (endsLoop(flow))
            return flow;
    }
    return Flow::Next;
}

// Whether statement is the label or holds it in a block, IF branch or WHILE
// body (a GOTO never enters a TRY or CATCH block).
bool holdsLabel(const ast::Statement &statement, const QString &label)
{
    using K = ast::StatementKind;
    switch (statement.kind()) {
    case K::Label:
        return storage::sameName(statement.as<ast::LabelStatement>()->name, label);
    case K::Block: {
        const auto &statements = statement.as<ast::BlockStatement>()->statements;
        return std::any_of(statements.begin(), statements.end(),
                           [&](const ast::StatementPtr &nested) { return holdsLabel(*nested, label); });
    }
    case K::If: {
        const auto *branch = statement.as<ast::IfStatement>();
        return holdsLabel(*branch->then, label) || (branch->otherwise && holdsLabel(*branch->otherwise, label));
    }
    case K::While:
        return holdsLabel(*statement.as<ast::WhileStatement>()->body, label);
    default:
        return false;
    }
}

// Goes on from the pending GOTO's label inside statement: the rest of the
// block or branch, then the loop again from its condition.
Flow resumeAt(ExecContext &context, const ast::Statement &statement)
{
    using K = ast::StatementKind;
    switch (statement.kind()) {
    case K::Block:
        return runList(context, statement.as<ast::BlockStatement>()->statements, true);
    case K::If: {
        const auto *branch = statement.as<ast::IfStatement>();
        return resumeAt(context, holdsLabel(*branch->then, context.gotoLabel) ? *branch->then : *branch->otherwise);
    }
    case K::While: {
        const auto *loop = statement.as<ast::WhileStatement>();
        Flow flow = resumeAt(context, *loop->body);
        return endsLoop(flow) ? flow : runWhile(context, *loop);
    }
    default: // the label itself
        context.gotoLabel.clear();
        return Flow::Next;
    }
}

Flow runReturn(ExecContext &context, const ast::ReturnStatement &statement)
{
    if (statement.value && context.returnValue) {
        *context.returnValue = evaluate(context, *statement.value);
    } else if (statement.value) {
        if (context.procedure.isEmpty())
            throw errors::returnValueNotAllowed();
        const Value value = evaluate(context, *statement.value);
        context.returnCode = int(convert(value.value, SqlType::of(TypeId::Int), context.session.settings,
                                         Conversion{ConversionKind::Implicit, -1, value.type})
                                     .toLongLong());
    }
    return Flow::Return;
}

// The CATCH block sees the error through ERROR_MESSAGE() ... and @@ERROR;
// its own errors go to the TRY blocks around it.
Flow runTryCatch(ExecContext &context, const ast::TryCatchStatement &statement)
{
    ServerMessage caught;
    ++context.tryDepth;
    try {
        const Flow flow = runStatements(context, statement.tryStatements);
        --context.tryDepth;
        return flow;
    } catch (const CaughtError &error) {
        --context.tryDepth;
        if (error.skipFrame == context.frame)
            throw;
        caught = error.message;
    } catch (...) {
        --context.tryDepth;
        throw;
    }
    auto &handled = context.session.modules.handledErrors;
    handled.push_back(caught);
    context.session.settings.lastError = caught.number;
    try {
        const Flow flow = runStatements(context, statement.catchStatements);
        handled.pop_back();
        return flow;
    } catch (...) {
        handled.pop_back();
        throw;
    }
}

Flow runOne(ExecContext &context, const ast::Statement &statement)
{
    using K = ast::StatementKind;
    context.line = statement.line;
    context.session.catalog().beginStatement();
    try {
        switch (statement.kind()) {
        case K::Block:
            return runStatements(context, statement.as<ast::BlockStatement>()->statements);
        case K::If: {
            const auto *branch = statement.as<ast::IfStatement>();
            if (evaluateCondition(context, *branch->condition))
                return runOne(context, *branch->then);
            if (branch->otherwise)
                return runOne(context, *branch->otherwise);
            return Flow::Next;
        }
        case K::While: return runWhile(context, *statement.as<ast::WhileStatement>());
        case K::Break: return Flow::Break;
        case K::Continue: return Flow::Continue;
        case K::Goto:
            context.gotoLabel = statement.as<ast::GotoStatement>()->label;
            return Flow::Goto;
        case K::Label: return Flow::Next;
        case K::Return: return runReturn(context, *statement.as<ast::ReturnStatement>());
        case K::TryCatch: return runTryCatch(context, *statement.as<ast::TryCatchStatement>());
        default:
            break;
        }
        runLeaf(context, statement);
        context.session.settings.lastError = 0;
    } catch (const Error &error) {
        report(context, error, statement.line, changesData(statement.kind()));
    } catch (const ErrorChain &chain) {
        for (size_t i = 0; i < chain.errors.size(); ++i)
            report(context, chain.errors[i], statement.line, false, false, i + 1 < chain.errors.size());
    } catch (const storage::SqliteError &error) {
        report(context, fromSqlite(error, context.session.spid), statement.line, changesData(statement.kind()));
    } catch (const ThrownError &thrown) {
        reportThrown(context, thrown, statement.line);
    } catch (const RaisedError &raised) {
        report(context, raised.error, statement.line, false, true);
    }
    return Flow::Next;
}

// Index of the statement that is or holds label; -1 when none does.
qsizetype labelIndex(const ast::StatementList &statements, const QString &label)
{
    const auto found = std::find_if(statements.begin(), statements.end(),
                                    [&](const ast::StatementPtr &statement) { return holdsLabel(*statement, label); });
    return found == statements.end() ? -1 : found - statements.begin();
}

// Runs statements in order, from the pending GOTO's label when jumping. A
// GOTO to a label the list holds goes on there; any other leaves the list.
Flow runList(ExecContext &context, const ast::StatementList &statements, bool jumping)
{
    qsizetype at = jumping ? labelIndex(statements, context.gotoLabel) : 0;
    while (at >= 0 && at < qsizetype(statements.size())) {
        if (context.session.modules.cancelRequested)
            throw BatchCancelled{};
        const ast::Statement &statement = *statements[size_t(at)];
        const Flow flow = jumping ? resumeAt(context, statement) : runOne(context, statement);
        jumping = flow == Flow::Goto;
        if (jumping)
            at = labelIndex(statements, context.gotoLabel);
        else if (flow != Flow::Next)
            return flow;
        else
            ++at;
    }
    return at < 0 ? Flow::Goto : Flow::Next;
}

} // namespace

Flow runStatements(ExecContext &context, const ast::StatementList &statements)
{
    return runList(context, statements, false);
}

void reportError(ExecContext &context, const Error &error)
{
    deliver(context, error.message(), false, Ends::Statement);
}

Flow runModule(ExecContext &context, const ast::StatementList &statements)
{
    try {
        return runStatements(context, statements);
    } catch (const BatchAborted &aborted) {
        if (aborted.wholeBatch)
            throw;
        return Flow::Return;
    }
}

ModuleCall::ModuleCall(ExecContext &caller, const QString &module)
    : m_session(caller.session),
      m_context{caller.session, noParameters(), caller.output},
      m_previousFrame(caller.session.modules.frame),
      m_callerIdentity(caller.session.lastIdentity),
      m_tables(caller.session)
{
    if (m_session.modules.nestLevel >= 32)
        throw errors::nestingTooDeep();
    ++m_session.modules.nestLevel;
    m_session.lastIdentity.reset();
    m_session.modules.frame = &m_frame;
    m_context.frame = &m_frame;
    m_context.localTables = &m_tables;
    m_context.localCursors = &m_cursors;
    m_context.procedure = module;
    m_context.tryDepth = caller.tryDepth;
    m_context.callerTryDepth = caller.tryDepth;
}

ModuleCall::~ModuleCall()
{
    --m_session.modules.nestLevel;
    m_session.lastIdentity = m_callerIdentity;
    m_session.modules.frame = m_previousFrame;
}

namespace {

// A batch that does not run: its compile errors are its output.
void refuse(SessionState &session, BatchOutput &output, const std::vector<Error> &errors)
{
    for (const auto &error : errors) {
        OutputItem item;
        item.kind = OutputItem::Kind::Message;
        item.message = error.message();
        output.items.push_back(std::move(item));
        session.settings.lastError = error.message().number;
    }
    session.modules.frame = nullptr;
}

} // namespace

BatchOutput runBatch(SessionState &session, const QString &text, const Parameters &parameters)
{
    BatchOutput output;
    ExecContext context{session, parameters, output};
    VariableFrame frame;
    context.frame = &frame;
    LocalTables tables(session);
    context.localTables = &tables;
    CursorSet cursors;
    context.localCursors = &cursors;
    session.modules.frame = &frame;
    session.modules.nestLevel = 0;
    session.lastIdentity.reset();
    session.modules.handledErrors.clear();
    session.modules.cancelRequested = false;
    std::shared_ptr<const ast::Batch> batch;
    try {
        ParseOptions options;
        options.quotedIdentifier = session.options.quotedIdentifier;
        options.serverVersion = session.settings.serverVersion;
        batch = parsedBatch(text, options);
        checkBatch(*batch);
        checkBatchNames(session, parameters, *batch);
    } catch (const Error &error) {
        refuse(session, output, {error});
        return output;
    } catch (const ErrorChain &chain) {
        refuse(session, output, chain.errors);
        return output;
    }
    // A parameterised batch runs as sp_executesql does: its USE ends with it.
    const catalog::DatabaseInfo database = session.database();
    try {
        runStatements(context, batch->statements);
    } catch (const BatchAborted &) {
    } catch (const BatchCancelled &) {
        ServerMessage message = errors::queryCancelled().message();
        message.line = context.line;
        OutputItem item;
        item.kind = OutputItem::Kind::Message;
        item.message = message;
        output.items.push_back(std::move(item));
    }
    session.modules.frame = nullptr;
    session.modules.nestLevel = 0;
    if (!parameters.empty() && session.database().dbid != database.dbid) {
        const auto still = session.catalog().databaseById(database.dbid);
        if (still)
            session.setDatabase(*still);
    }
    return output;
}

} // namespace tsql::executor
