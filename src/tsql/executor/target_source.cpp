// Finding the target table of UPDATE/DELETE inside their FROM clause.
#include "tsql/executor/target_source.h"

#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

namespace tsql::executor {

namespace {

// Named sources of the FROM trees, left to right.
void collect(const ast::TableSource &node, std::vector<const ast::TableSource *> &named)
{
    if (node.kind == ast::TableSource::Kind::Join) {
        collect(*node.left, named);
        collect(*node.right, named);
    } else if (node.kind == ast::TableSource::Kind::Named) {
        named.push_back(&node);
    }
}

bool sameQualifier(const QString &written, const QString &target)
{
    return target.isEmpty() || written.isEmpty() || storage::nameKey(written) == storage::nameKey(target);
}

} // namespace

const ast::TableSource *findTargetSource(const std::vector<ast::TableSourcePtr> &from, const ast::ObjectName &target)
{
    std::vector<const ast::TableSource *> named;
    for (const auto &entry : from)
        collect(*entry, named);
    const QString key = storage::nameKey(target.name);
    // The exposed name first: the alias, or the table's name when it has none.
    for (const auto *node : named)
        if (storage::nameKey(node->alias.isEmpty() ? node->name.name : node->alias) == key)
            return node;
    // Else the one aliased reference of the same table; with several the target is ambiguous.
    const ast::TableSource *found = nullptr;
    for (const auto *node : named) {
        if (storage::nameKey(node->name.name) != key || !sameQualifier(node->name.schema, target.schema)
            || !sameQualifier(node->name.database, target.database))
            continue;
        if (found)
            throw errors::ambiguousTable(target.name);
        found = node;
    }
    return found;
}

bool containsSource(const ast::TableSource &node, const ast::TableSource *source)
{
    if (&node == source)
        return true;
    return node.kind == ast::TableSource::Kind::Join
           && (containsSource(*node.left, source) || containsSource(*node.right, source));
}

} // namespace tsql::executor
