// Calls of parameterised modules from EXEC: a user procedure, or the text
// sp_executesql runs with its parameter definitions. Arguments are bound to
// parameters (position, @name, DEFAULT), the body runs one nesting level
// down, OUTPUT parameters are copied back to the caller's variables.
#pragma once

#include "tsql/ast/module.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

struct ModuleBody {
    QString name;       // procedure name, or "sp_executesql"
    bool dynamic;       // sp_executesql: messages inside name no procedure; 8178 for a missing argument
    QString queryText;  // sp_executesql: "(definitions)statement" as 8178 quotes it
    const std::vector<ast::ProcedureParameter> &parameters;
    const ast::StatementList &statements;
};

// Binds arguments (evaluated in context) to body's parameters, runs it and
// returns its return code. Raises 119, 201/8178, 8144, 8145, 8146, 8162 and
// 8114 for an argument that does not convert, and 217 past 32 levels.
int callModuleBody(ExecContext &context, const ModuleBody &body,
                   const std::vector<ast::ExecuteStatement::Argument> &arguments);

} // namespace tsql::executor
