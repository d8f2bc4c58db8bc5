// Base of every syntax tree node: a kind tag, the batch line it starts on,
// checked down-casts and printing back to T-SQL.
#pragma once

#include <QString>

#include <memory>

namespace tsql::ast {

// Base of expressions and statements. Kind is the concrete node's enum value
// (ExprKind or StatementKind) and T::kKind of the class that carries it.
template <typename KindEnum>
class Node {
public:
    explicit Node(KindEnum kind) : m_kind(kind) {}
    virtual ~Node() = default;
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    KindEnum kind() const { return m_kind; }
    int line = 1; // 1-based line within the batch where the node starts

    // T-SQL text of the node; parsing it gives an equal tree.
    virtual QString toString() const = 0;

    // This node as T when its kind is T::kKind, else nullptr.
    template <typename T>
    const T *as() const
    {
        return m_kind == T::kKind ? static_cast<const T *>(this) : nullptr;
    }
    template <typename T>
    T *as()
    {
        return m_kind == T::kKind ? static_cast<T *>(this) : nullptr;
    }

private:
    KindEnum m_kind;
};

} // namespace tsql::ast
