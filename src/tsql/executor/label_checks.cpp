#include "tsql/executor/label_checks.h"

#include "tsql/ast/control.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

namespace tsql::executor {

namespace {

// The TRY and CATCH blocks around a statement, outermost first, each by its own number.
using Scope = std::vector<int>;

struct Placed {
    const ast::Statement *statement;
    Scope scope;
};

struct Collector {
    std::vector<std::pair<QString, Placed>> labels;
    std::vector<std::pair<QString, Placed>> jumps;
    int scopes = 0;

    void list(const ast::StatementList &statements, const Scope &scope)
    {
        for (const auto &statement : statements)
            visit(*statement, scope);
    }

    void inner(const ast::StatementList &statements, Scope scope)
    {
        scope.push_back(++scopes);
        list(statements, scope);
    }

    void visit(const ast::Statement &statement, const Scope &scope)
    {
        using K = ast::StatementKind;
        switch (statement.kind()) {
        case K::Label:
            labels.push_back({statement.as<ast::LabelStatement>()->name, {&statement, scope}});
            return;
        case K::Goto:
            jumps.push_back({statement.as<ast::GotoStatement>()->label, {&statement, scope}});
            return;
        case K::Block:
            return list(statement.as<ast::BlockStatement>()->statements, scope);
        case K::If: {
            const auto *branch = statement.as<ast::IfStatement>();
            visit(*branch->then, scope);
            if (branch->otherwise)
                visit(*branch->otherwise, scope);
            return;
        }
        case K::While:
            return visit(*statement.as<ast::WhileStatement>()->body, scope);
        case K::TryCatch: {
            const auto *tryCatch = statement.as<ast::TryCatchStatement>();
            inner(tryCatch->tryStatements, scope);
            return inner(tryCatch->catchStatements, scope);
        }
        default:
            return;
        }
    }

    const Placed *label(const QString &name) const
    {
        for (const auto &[labelName, placed] : labels)
            if (storage::sameName(labelName, name))
                return &placed;
        return nullptr;
    }
};

[[noreturn]] void fail(Error error, const ast::Statement &statement, const QString &module)
{
    error.message().line = statement.line;
    error.message().procedure = module;
    throw error;
}

} // namespace

void checkLabels(const ast::StatementList &statements, const QString &module)
{
    Collector collector;
    collector.list(statements, {});
    for (const auto &[name, placed] : collector.labels)
        if (collector.label(name) != &placed)
            fail(errors::labelAlreadyDeclared(name), *placed.statement, module);
    for (const auto &[name, jump] : collector.jumps) {
        const Placed *target = collector.label(name);
        if (!target)
            fail(errors::labelNotDeclared(name), *jump.statement, module);
        // The label's blocks must all hold the GOTO too.
        const bool reachable = target->scope.size() <= jump.scope.size()
                               && std::equal(target->scope.begin(), target->scope.end(), jump.scope.begin());
        if (!reachable)
            fail(errors::gotoIntoTry(), *jump.statement, module);
    }
}

} // namespace tsql::executor
