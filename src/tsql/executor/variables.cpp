// Variable frames, assignment with conversion to the declared type, and the
// SQLite parameter names variables are bound under.
#include "tsql/executor/variables.h"

#include "tsql/executor/context.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

namespace tsql::executor {

namespace {

QString keyOf(const QString &name)
{
    return storage::nameKey(name);
}

Variable &lookup(const ExecContext &context, const QString &name)
{
    Variable *variable = context.frame ? context.frame->find(name) : nullptr;
    if (!variable)
        throw errors::undeclaredVariable(name);
    return *variable;
}

bool plainParameterChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

Variable *VariableFrame::find(const QString &name)
{
    const auto it = m_variables.find(keyOf(name));
    return it == m_variables.end() ? nullptr : &it->second;
}

Variable &VariableFrame::declare(const QString &name, const SqlType &type, const void *declaredBy)
{
    const QString key = keyOf(name);
    if (const auto it = m_variables.find(key); it != m_variables.end()) {
        if (it->second.declaredBy != declaredBy)
            throw errors::variableAlreadyDeclared(name);
        return it->second;
    }
    return m_variables.emplace(key, Variable{name, type, QVariant(), declaredBy}).first->second;
}

QVariant readVariable(const ExecContext &context, const QString &name)
{
    return lookup(context, name).value;
}

SqlType variableType(const ExecContext &context, const QString &name)
{
    return lookup(context, name).type;
}

void assignVariable(ExecContext &context, const QString &name, const QVariant &value,
                    const std::optional<SqlType> &source)
{
    Variable &variable = lookup(context, name);
    variable.value = convert(value, variable.type, context.session.settings,
                             Conversion{ConversionKind::Implicit, -1, source});
}

// SQLite reads @ followed by letters, digits, _ and $ as one parameter name;
// names with other characters (#, @) are spelled in hex after @$.
QString variableParameter(const QString &name)
{
    const QString key = keyOf(name.mid(1));
    if (std::all_of(key.begin(), key.end(), plainParameterChar))
        return QLatin1Char('@') + key;
    return QStringLiteral("@$") + QString::fromLatin1(key.toUtf8().toHex());
}

QString variableOfParameter(const QString &parameter)
{
    if (parameter.startsWith(QLatin1String("@$")))
        return QLatin1Char('@') + QString::fromUtf8(QByteArray::fromHex(parameter.mid(2).toLatin1()));
    return parameter;
}

} // namespace tsql::executor
