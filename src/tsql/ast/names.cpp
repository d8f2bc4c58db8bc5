// Printing names and data types back to T-SQL.
#include "tsql/ast/names.h"

#include "tsql/parser/keywords.h"

namespace tsql::ast {
namespace {

bool isPlainIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.front();
    if (!(first.isLetter() || first == QLatin1Char('_') || first == QLatin1Char('#')))
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('@')
              || c == QLatin1Char('$')))
            return false;
    }
    return true;
}

} // namespace

QString quoteIdentifier(const QString &name)
{
    if (isPlainIdentifier(name) && !parser::isReservedKeyword(name.toUpper()))
        return name;
    QString quoted = name;
    quoted.replace(QLatin1String("]"), QLatin1String("]]"));
    return QLatin1Char('[') + quoted + QLatin1Char(']');
}

bool isVariableName(const QString &name)
{
    return name.startsWith(QLatin1Char('@')) && isPlainIdentifier(name.mid(1));
}

QString ObjectName::toString() const
{
    if (server.isEmpty() && database.isEmpty() && schema.isEmpty() && isVariableName(name))
        return name; // table variable
    QStringList parts;
    if (!server.isEmpty())
        parts << server << database << schema;
    else if (!database.isEmpty())
        parts << database << schema;
    else if (!schema.isEmpty())
        parts << schema;
    parts << name;
    QStringList quoted;
    for (const QString &part : parts)
        quoted << (part.isEmpty() ? QString() : quoteIdentifier(part));
    return quoted.join(QLatin1Char('.'));
}

QString TypeSpec::toString() const
{
    QString text = schema.isEmpty() ? QString() : quoteIdentifier(schema) + QLatin1Char('.');
    text += name.compare(QLatin1String("double precision"), Qt::CaseInsensitive) == 0 ? name : quoteIdentifier(name);
    if (max) {
        text += QLatin1String("(max)");
    } else if (!arguments.isEmpty()) {
        QStringList numbers;
        for (int argument : arguments)
            numbers << QString::number(argument);
        text += QLatin1Char('(') + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return text;
}

} // namespace tsql::ast
