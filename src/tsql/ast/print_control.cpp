// Flow, variables, EXECUTE, cursors and transactions printed back to T-SQL.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

QString BlockStatement::toString() const
{
    return statements.empty() ? QStringLiteral("BEGIN\nEND")
                              : QLatin1String("BEGIN\n") + print::statements(statements) + QLatin1String("\nEND");
}

QString IfStatement::toString() const
{
    QString text = QLatin1String("IF ") + condition->toString() + QLatin1Char('\n') + then->toString();
    if (otherwise)
        text += QLatin1String("\nELSE\n") + otherwise->toString();
    return text;
}

QString WhileStatement::toString() const
{
    return QLatin1String("WHILE ") + condition->toString() + QLatin1Char('\n') + body->toString();
}

QString BreakStatement::toString() const { return QStringLiteral("BREAK"); }
QString ContinueStatement::toString() const { return QStringLiteral("CONTINUE"); }
QString GotoStatement::toString() const { return QLatin1String("GOTO ") + label; }
QString LabelStatement::toString() const { return name + QLatin1Char(':'); }

QString ReturnStatement::toString() const
{
    // A bare RETURN is printed with a semicolon so a following statement is not taken as its value.
    return value ? QLatin1String("RETURN ") + expr(value, Additive) : QStringLiteral("RETURN;");
}

QString PrintStatement::toString() const
{
    return QLatin1String("PRINT ") + expr(value, Additive);
}

QString RaiserrorStatement::toString() const
{
    QString text = QLatin1String("RAISERROR(") + exprList(arguments, Additive) + QLatin1Char(')');
    if (!options.isEmpty())
        text += QLatin1String(" WITH ") + options.join(QLatin1String(", "));
    return text;
}

QString ThrowStatement::toString() const
{
    return arguments.empty() ? QStringLiteral("THROW;") : QLatin1String("THROW ") + exprList(arguments, Additive);
}

QString TryCatchStatement::toString() const
{
    return QLatin1String("BEGIN TRY\n") + statements(tryStatements) + QLatin1String("\nEND TRY\nBEGIN CATCH\n")
        + statements(catchStatements) + QLatin1String("\nEND CATCH");
}

QString DeclareVariablesStatement::toString() const
{
    QStringList list;
    for (const Declaration &declaration : declarations) {
        QString entry = declaration.name + QLatin1Char(' ');
        if (declaration.cursor) {
            entry += QLatin1String("CURSOR");
        } else if (declaration.table) {
            QStringList elements;
            for (const ColumnDef &column : declaration.columns)
                elements << column.toString();
            for (const Constraint &constraint : declaration.constraints)
                elements << constraint.toString();
            entry += QLatin1String("TABLE (") + elements.join(QLatin1String(", ")) + QLatin1Char(')');
        } else {
            entry += declaration.type.toString();
        }
        if (declaration.initial)
            entry += QLatin1String(" = ") + expr(declaration.initial, Additive);
        list << entry;
    }
    return QLatin1String("DECLARE ") + list.join(QLatin1String(", "));
}

QString SetVariableStatement::toString() const
{
    static const char *const symbols[] = {"+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};
    const QString op = compound ? QLatin1String(symbols[static_cast<int>(*compound)]) : QStringLiteral("=");
    return QLatin1String("SET ") + name + QLatin1Char(' ') + op + QLatin1Char(' ') + expr(value, Additive);
}

QString ExecuteStatement::Argument::toString() const
{
    QString text = name.isEmpty() ? QString() : name + QLatin1String(" = ");
    text += expr(value, UnaryLevel); // arguments are parsed as unary expressions
    return output ? text + QLatin1String(" OUTPUT") : text;
}

QString ExecuteStatement::toString() const
{
    if (dynamic) {
        QStringList parts;
        for (const ExprPtr &part : dynamicParts)
            parts << expr(part, Multiplicative);
        return QLatin1String("EXEC (") + parts.join(QLatin1String(" + ")) + QLatin1Char(')');
    }
    QString text = QStringLiteral("EXEC ");
    if (!returnVariable.isEmpty())
        text += returnVariable + QLatin1String(" = ");
    text += procedureVariable.isEmpty() ? procedure.toString() : procedureVariable;
    if (procedureNumber > 0)
        text += QLatin1Char(';') + QString::number(procedureNumber);
    QStringList list;
    for (const Argument &argument : arguments)
        list << argument.toString();
    if (!list.isEmpty())
        text += QLatin1Char(' ') + list.join(QLatin1String(", "));
    if (withRecompile)
        text += QLatin1String(" WITH RECOMPILE");
    return text;
}

QString DeclareCursorStatement::toString() const
{
    QString text = variable ? QLatin1String("SET ") + name + QLatin1String(" = CURSOR")
                            : QLatin1String("DECLARE ") + quoteIdentifier(name) + QLatin1String(" CURSOR");
    for (const QString &option : options)
        text += QLatin1Char(' ') + option;
    text += QLatin1String(" FOR ") + query->toString();
    if (forUpdate) {
        text += QLatin1String(" FOR UPDATE");
        if (!updateColumns.isEmpty())
            text += QLatin1String(" OF ") + names(updateColumns);
    }
    return text;
}

QString CursorRef::toString() const
{
    const QString text = isVariableName(name) ? name : quoteIdentifier(name);
    return (global ? QLatin1String("GLOBAL ") : QString()) + text;
}

QString OpenCursorStatement::toString() const { return QLatin1String("OPEN ") + cursor.toString(); }
QString CloseCursorStatement::toString() const { return QLatin1String("CLOSE ") + cursor.toString(); }
QString DeallocateCursorStatement::toString() const { return QLatin1String("DEALLOCATE ") + cursor.toString(); }

QString FetchCursorStatement::toString() const
{
    QString text = QStringLiteral("FETCH ");
    if (!direction.isEmpty()) {
        text += direction;
        if (offset)
            text += QLatin1Char(' ') + expr(offset, UnaryLevel);
        text += QLatin1Char(' ');
    }
    text += QLatin1String("FROM ") + cursor.toString();
    if (!into.isEmpty())
        text += QLatin1String(" INTO ") + into.join(QLatin1String(", "));
    return text;
}

QString TransactionStatement::toString() const
{
    static const char *const words[] = {"BEGIN TRANSACTION", "COMMIT TRANSACTION", "ROLLBACK TRANSACTION", "SAVE TRANSACTION"};
    QString text = QLatin1String(words[static_cast<int>(action)]);
    if (!name.isEmpty())
        text += QLatin1Char(' ') + (isVariableName(name) ? name : quoteIdentifier(name));
    return text;
}

} // namespace tsql::ast
