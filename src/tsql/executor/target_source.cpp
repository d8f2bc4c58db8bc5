// Finding the target table of UPDATE/DELETE inside their FROM clause.
#include "tsql/executor/target_source.h"

#include "tsql/storage/name_key.h"

namespace tsql::executor {

namespace {

const ast::TableSource *find(const ast::TableSource &node, const ast::ObjectName &target)
{
    if (node.kind == ast::TableSource::Kind::Join) {
        if (const auto *left = find(*node.left, target))
            return left;
        return find(*node.right, target);
    }
    if (node.kind != ast::TableSource::Kind::Named)
        return nullptr;
    const QString written = node.alias.isEmpty() ? node.name.name : node.alias;
    return storage::nameKey(written) == storage::nameKey(target.name) ? &node : nullptr;
}

} // namespace

const ast::TableSource *findTargetSource(const std::vector<ast::TableSourcePtr> &from, const ast::ObjectName &target)
{
    for (const auto &entry : from)
        if (const auto *found = find(*entry, target))
            return found;
    return nullptr;
}

bool containsSource(const ast::TableSource &node, const ast::TableSource *source)
{
    if (&node == source)
        return true;
    return node.kind == ast::TableSource::Kind::Join
           && (containsSource(*node.left, source) || containsSource(*node.right, source));
}

} // namespace tsql::executor
