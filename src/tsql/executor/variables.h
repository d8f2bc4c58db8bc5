// Local variables: one frame per batch and per procedure, function or
// trigger call. Values are kept in storage representation (runtime/types.h)
// and converted to the declared type on every assignment.
#pragma once

#include "tsql/runtime/types.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <unordered_map>

namespace tsql::executor {

struct ExecContext;

struct Variable {
    QString name;              // as declared, with the leading @
    SqlType type;
    QVariant value;            // storage representation; null QVariant is NULL
    const void *declaredBy = nullptr; // the DECLARE that made it (a loop may run it again)
};

// The variables of one batch or module call, by case-insensitive name.
class VariableFrame {
public:
    // nullptr when the name (with its @) is not declared in this frame.
    Variable *find(const QString &name);
    // Adds a variable with a NULL value. Throws 134 when another DECLARE
    // already made the name; the same DECLARE run again keeps the variable.
    Variable &declare(const QString &name, const SqlType &type, const void *declaredBy);

private:
    std::unordered_map<QString, Variable> m_variables;
};

// The value of @name in the context's frame; throws 137 when not declared.
QVariant readVariable(const ExecContext &context, const QString &name);
// The declared type of @name; throws 137 when not declared.
SqlType variableType(const ExecContext &context, const QString &name);
// Converts value (of type source when known, else the value's own kind) to
// the variable's type as an implicit conversion does (character values cut
// silently) and stores it. Throws 137, or the conversion's error (245 ...).
void assignVariable(ExecContext &context, const QString &name, const QVariant &value,
                    const std::optional<SqlType> &source = std::nullopt);

// SQLite parameter text (@name) the translator writes for a variable, and the
// variable name back from a parameter name SQLite reports (with its @).
QString variableParameter(const QString &name);
QString variableOfParameter(const QString &parameter);

} // namespace tsql::executor
