// The batch loop. After an error SQL Server either ends only the statement
// (constraint, truncation, NULL, duplicate key, most DDL errors: the next
// statement runs; conversion errors included) or the whole batch (name
// resolution 207/208/209/4104, undeclared names, syntax): abortsBatch() holds
// the second list. Statements already done stay done.
#include "tsql/executor/batch.h"

#include "tsql/executor/error_chain.h"
#include "tsql/executor/sqlite_errors.h"
#include "tsql/executor/statements.h"
#include "tsql/parser/parser.h"

namespace tsql::executor {

namespace {

struct BatchAborted {};

bool abortsBatch(int number)
{
    static const int numbers[] = {207, 208, 209, 4104, 137, 195, 174, 189, 205, 104, 108, 263, 2715, 102, 156, 105};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

// Errors found before a data change starts; SQL Server does not add "The
// statement has been terminated." after them.
bool compileError(int number)
{
    static const int numbers[] = {207, 208, 209, 4104, 544, 213, 109, 110, 120, 121, 137, 195,
                                  174, 189, 8102, 102, 156, 40517, 2715, 4701};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

bool changesData(ast::StatementKind kind)
{
    using K = ast::StatementKind;
    return kind == K::Insert || kind == K::Update || kind == K::Delete;
}

void report(ExecContext &context, Error error, int line, bool dataChange = false)
{
    ServerMessage message = error.message();
    message.line = line;
    context.session.settings.lastError = message.number;
    OutputItem item;
    item.kind = OutputItem::Kind::Message;
    item.message = message;
    context.output.items.push_back(std::move(item));
    if (dataChange && !compileError(message.number))
        context.info(3621, QStringLiteral("The statement has been terminated."));
    if (abortsBatch(message.number))
        throw BatchAborted{};
}

void runList(ExecContext &context, const ast::StatementList &statements);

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
    case K::Grant: return;
    default: throw unsupportedStatement(statement);
    }
}

void runOne(ExecContext &context, const ast::Statement &statement)
{
    context.line = statement.line;
    try {
        if (const auto *block = statement.as<ast::BlockStatement>()) {
            runList(context, block->statements);
            return;
        }
        if (const auto *branch = statement.as<ast::IfStatement>()) {
            if (evaluateCondition(context, *branch->condition))
                runOne(context, *branch->then);
            else if (branch->otherwise)
                runOne(context, *branch->otherwise);
            return;
        }
        context.session.settings.lastError = 0;
        runLeaf(context, statement);
    } catch (const Error &error) {
        report(context, error, statement.line, changesData(statement.kind()));
    } catch (const ErrorChain &chain) {
        for (const auto &error : chain.errors)
            report(context, error, statement.line);
    } catch (const storage::SqliteError &error) {
        report(context, fromSqlite(error), statement.line, changesData(statement.kind()));
    }
}

void runList(ExecContext &context, const ast::StatementList &statements)
{
    for (const auto &statement : statements)
        runOne(context, *statement);
}

} // namespace

BatchOutput runBatch(SessionState &session, const QString &text, const Parameters &parameters)
{
    BatchOutput output;
    ExecContext context{session, parameters, output};
    ast::Batch batch;
    try {
        ParseOptions options;
        options.quotedIdentifier = session.options.quotedIdentifier;
        batch = parseBatch(text, options);
    } catch (const Error &error) {
        OutputItem item;
        item.kind = OutputItem::Kind::Message;
        item.message = error.message();
        output.items.push_back(std::move(item));
        session.settings.lastError = error.message().number;
        return output;
    }
    // A parameterised batch runs as sp_executesql does: its USE ends with it.
    const catalog::DatabaseInfo database = session.database();
    try {
        runList(context, batch.statements);
    } catch (const BatchAborted &) {
    }
    if (!parameters.empty() && session.database().dbid != database.dbid) {
        const auto still = session.catalog().databaseById(database.dbid);
        if (still)
            session.setDatabase(*still);
    }
    return output;
}

} // namespace tsql::executor
