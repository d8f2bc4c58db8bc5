// The FROM entry of UPDATE/DELETE ... FROM that is the statement's own target
// (by alias, or by name when it has none).
#pragma once

#include "tsql/ast/query.h"

namespace tsql::executor {

// The named source in the FROM trees that target names (its exposed name, else the one
// reference of that table), or nullptr; 8154 when several references could be it.
const ast::TableSource *findTargetSource(const std::vector<ast::TableSourcePtr> &from, const ast::ObjectName &target);
// True when node is source or contains it.
bool containsSource(const ast::TableSource &node, const ast::TableSource *source);

} // namespace tsql::executor
