// Batch and module checks made before anything runs: BREAK/CONTINUE need a
// WHILE around them, a function body may not have side effects, the columns
// of existing tables must exist.
#include "tsql/executor/compile_checks.h"

#include "tsql/executor/error_chain.h"

#include "tsql/executor/context.h"
#include "tsql/executor/declared_type.h"
#include "tsql/executor/dml_translation.h"
#include "tsql/executor/label_checks.h"
#include "tsql/executor/table_variables.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

#include <functional>

namespace tsql::executor {

namespace {

using Visit = std::function<void(const ast::Statement &, bool insideWhile)>;

// Calls visit for statement and every statement nested in it (not into
// module bodies), telling whether a WHILE of the same body encloses it.
void walk(const ast::Statement &statement, bool insideWhile, const Visit &visit)
{
    using K = ast::StatementKind;
    visit(statement, insideWhile);
    const auto each = [&](const ast::StatementList &statements, bool inside) {
        for (const auto &nested : statements)
            walk(*nested, inside, visit);
    };
    switch (statement.kind()) {
    case K::Block:
        return each(statement.as<ast::BlockStatement>()->statements, insideWhile);
    case K::If: {
        const auto *branch = statement.as<ast::IfStatement>();
        walk(*branch->then, insideWhile, visit);
        if (branch->otherwise)
            walk(*branch->otherwise, insideWhile, visit);
        return;
    }
    case K::While:
        return walk(*statement.as<ast::WhileStatement>()->body, true, visit);
    case K::TryCatch: {
        const auto *tryCatch = statement.as<ast::TryCatchStatement>();
        each(tryCatch->tryStatements, insideWhile);
        return each(tryCatch->catchStatements, insideWhile);
    }
    default:
        return;
    }
}

Error placed(Error error, const ast::Statement &statement, const QString &module)
{
    error.message().line = statement.line;
    error.message().procedure = module;
    return error;
}

void checkLoops(const ast::StatementList &statements, const QString &module)
{
    for (const auto &statement : statements)
        walk(*statement, false, [&](const ast::Statement &visited, bool insideWhile) {
            if (insideWhile)
                return;
            if (visited.kind() == ast::StatementKind::Break)
                throw placed(errors::breakOutsideWhile(), visited, module);
            if (visited.kind() == ast::StatementKind::Continue)
                throw placed(errors::continueOutsideWhile(), visited, module);
        });
}

// The operation SQL Server names when a function body holds statement; empty when allowed.
QString sideEffect(const ast::Statement &statement)
{
    using K = ast::StatementKind;
    const auto changesTable = [](const ast::ObjectName &target, const std::vector<ast::TableSourcePtr> &from) {
        if (target.name.startsWith(QLatin1Char('@')))
            return false;
        // UPDATE x ... FROM @t x names the table variable by its alias.
        return std::none_of(from.begin(), from.end(), [&](const ast::TableSourcePtr &source) {
            return source->kind == ast::TableSource::Kind::Named && source->name.name.startsWith(QLatin1Char('@'))
                   && source->alias.compare(target.name, Qt::CaseInsensitive) == 0;
        });
    };
    switch (statement.kind()) {
    case K::Insert:
        return statement.as<ast::InsertStatement>()->target.name.startsWith(QLatin1Char('@')) ? QString()
                                                                                            : QStringLiteral("INSERT");
    case K::Update: {
        const auto *update = statement.as<ast::UpdateStatement>();
        return changesTable(update->target, update->from) ? QStringLiteral("UPDATE") : QString();
    }
    case K::Delete: {
        const auto *remove = statement.as<ast::DeleteStatement>();
        return changesTable(remove->target, remove->from) ? QStringLiteral("DELETE") : QString();
    }
    case K::Print: return QStringLiteral("PRINT");
    case K::Raiserror: return QStringLiteral("RAISERROR");
    case K::Throw: return QStringLiteral("THROW");
    case K::TryCatch: return QStringLiteral("BEGIN TRY");
    case K::CreateTable: return QStringLiteral("CREATE TABLE");
    case K::AlterTable: return QStringLiteral("ALTER TABLE");
    case K::DropTable: return QStringLiteral("DROP TABLE");
    case K::TruncateTable: return QStringLiteral("TRUNCATE TABLE");
    case K::Execute:
        return statement.as<ast::ExecuteStatement>()->dynamic ? QStringLiteral("EXECUTE STRING") : QString();
    case K::Transaction:
        switch (statement.as<ast::TransactionStatement>()->action) {
        case ast::TransactionStatement::Action::Begin: return QStringLiteral("BEGIN TRANSACTION");
        case ast::TransactionStatement::Action::Commit: return QStringLiteral("COMMIT TRANSACTION");
        case ast::TransactionStatement::Action::Rollback: return QStringLiteral("ROLLBACK TRANSACTION");
        case ast::TransactionStatement::Action::Save: return QStringLiteral("SAVE TRANSACTION");
        }
        return QString();
    default:
        return QString();
    }
}

// Translates a data statement without running it.
void translateOnly(ExecContext &context, const ast::Statement &statement)
{
    using K = ast::StatementKind;
    Translator translator(context);
    translator.setCompileOnly();
    switch (statement.kind()) {
    case K::Select:
        translator.query(*statement.as<ast::SelectStatement>()->query, nullptr);
        return;
    case K::Insert:
        translateInsert(context, translator, *statement.as<ast::InsertStatement>());
        return;
    case K::Update:
        translateUpdate(context, translator, *statement.as<ast::UpdateStatement>());
        return;
    case K::Delete:
        translateDelete(context, translator, *statement.as<ast::DeleteStatement>());
        return;
    default:
        return;
    }
}

bool unresolvedColumn(int number)
{
    static const int numbers[] = {207, 209, 4104, 8120, 8121, 8127};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

bool isLeaf(const ast::Statement &statement)
{
    using K = ast::StatementKind;
    const auto kind = statement.kind();
    return kind != K::Block && kind != K::If && kind != K::While && kind != K::TryCatch;
}

} // namespace

void checkBatch(const ast::Batch &batch)
{
    const auto checkBody = [](const ast::StatementList &statements, const QString &module) {
        checkLoops(statements, module);
        checkLabels(statements, module);
    };
    checkBody(batch.statements, QString());
    for (const auto &statement : batch.statements) {
        if (const auto *procedure = statement->as<ast::CreateProcedureStatement>())
            checkBody(procedure->body, procedure->header.name.name);
        else if (const auto *function = statement->as<ast::CreateFunctionStatement>())
            checkBody(function->body, function->header.name.name);
        else if (const auto *trigger = statement->as<ast::CreateTriggerStatement>())
            checkBody(trigger->body, trigger->header.name.name);
    }
}

namespace {

// Translates each data statement of statements (none after a USE), with
// the variables of the DECLAREs met on the way: a name that does not
// resolve against the existing tables is thrown, placed in module.
void checkNames(ExecContext &context, const ast::StatementList &statements, const QString &module)
{
    VariableFrame &frame = *context.frame;
    bool stopped = false;
    for (const auto &top : statements)
        walk(*top, false, [&](const ast::Statement &statement, bool) {
            using K = ast::StatementKind;
            if (stopped)
                return;
            // After USE the names belong to another database: resolved when they run.
            if (statement.kind() == K::Use) {
                stopped = true;
                return;
            }
            if (const auto *declare = statement.as<ast::DeclareVariablesStatement>()) {
                int ordinal = 0;
                for (const auto &declaration : declare->declarations) {
                    ++ordinal;
                    if (!declaration.table && !declaration.cursor && !frame.find(declaration.name))
                        frame.declare(declaration.name, declaredType(declaration.type, ordinal, statement.line),
                                      &declaration);
                }
                return;
            }
            context.session.catalog().beginStatement();
            try {
                translateOnly(context, statement);
            } catch (const Error &error) {
                if (unresolvedColumn(error.message().number))
                    throw placed(error, statement, module);
            } catch (const storage::SqliteError &) {
                // Anything else is found, or not, when the statement runs.
            } catch (const ErrorChain &chain) {
                if (unresolvedColumn(chain.errors.front().message().number)) {
                    ErrorChain placedChain;
                    for (const auto &error : chain.errors)
                        placedChain.errors.push_back(placed(error, statement, module));
                    throw placedChain;
                }
            } catch (const ResolvedAtRun &) {
            }
        });
}

} // namespace

void checkBatchNames(SessionState &session, const Parameters &parameters, const ast::Batch &batch)
{
    // A batch of one statement gives the same answer when it runs.
    if (batch.statements.size() == 1 && isLeaf(*batch.statements.front()))
        return;
    BatchOutput output;
    ExecContext context{session, parameters, output};
    VariableFrame frame;
    context.frame = &frame;
    checkNames(context, batch.statements, QString());
}

void checkModuleNames(SessionState &session, const QString &module,
                      const std::vector<ast::ProcedureParameter> &parameters, const ast::StatementList &body,
                      const catalog::TableInfo *triggerTable)
{
    static const Parameters none;
    BatchOutput output;
    ExecContext context{session, none, output};
    VariableFrame frame;
    context.frame = &frame;
    LocalTables tables(session);
    context.localTables = &tables;
    if (triggerTable) {
        tables.bind(QStringLiteral("inserted"), *triggerTable, false);
        tables.bind(QStringLiteral("deleted"), *triggerTable, false);
    }
    int ordinal = 0;
    for (const auto &parameter : parameters)
        frame.declare(parameter.name, declaredType(parameter.type, ++ordinal), &parameter);
    checkNames(context, body, module);
}

void checkFunctionBody(const ast::CreateFunctionStatement &function)
{
    for (const auto &statement : function.body)
        walk(*statement, false, [&](const ast::Statement &visited, bool) {
            if (const QString operation = sideEffect(visited); !operation.isEmpty())
                throw placed(errors::sideEffectInFunction(operation), visited, function.header.name.name);
        });
}

} // namespace tsql::executor
