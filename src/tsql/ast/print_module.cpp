// Modules print as the source text they were created from.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

QString ProcedureParameter::toString() const
{
    QString text = name + QLatin1Char(' ') + type.toString();
    if (defaultValue)
        text += QLatin1String(" = ") + expr(defaultValue, UnaryLevel);
    if (output)
        text += QLatin1String(" OUTPUT");
    if (readOnly)
        text += QLatin1String(" READONLY");
    return text;
}

QString CreateProcedureStatement::toString() const { return header.sourceText; }
QString CreateFunctionStatement::toString() const { return header.sourceText; }
QString CreateViewStatement::toString() const { return header.sourceText; }
QString CreateTriggerStatement::toString() const { return header.sourceText; }

QString DropModuleStatement::toString() const
{
    static const char *const words[] = {"PROCEDURE", "FUNCTION", "VIEW", "TRIGGER"};
    QStringList list;
    for (const ObjectName &name : names)
        list << name.toString();
    return QLatin1String("DROP ") + QLatin1String(words[static_cast<int>(type)]) + (ifExists ? QLatin1String(" IF EXISTS ") : QLatin1String(" "))
        + list.join(QLatin1String(", "));
}

} // namespace tsql::ast
