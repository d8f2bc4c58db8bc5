// Translation of ODBC procedure call texts into EXEC batches.
#include "dataaccess/procedure_call_text.h"

#include "dataaccess/data_access_error.h"

#include <QRegularExpression>
#include <QStringList>

namespace dataaccess {

QString procedureCallToExec(const QString &callText)
{
    static const QRegularExpression call(
        QStringLiteral("^\\{\\s*(?::\\w+\\s*=\\s*)?CALL\\s+([^\\s;(]+)(?:;\\d+)?\\s*(?:\\((.*)\\))?\\s*\\}$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression argument(QStringLiteral("^:(\\w+)$"));
    const auto match = call.match(callText.trimmed());
    if (!match.hasMatch())
        throw DataAccessError(QStringLiteral("Invalid procedure call '%1'.").arg(callText));

    QStringList arguments;
    for (const QString &item : match.captured(2).split(u',', Qt::SkipEmptyParts)) {
        const auto name = argument.match(item.trimmed());
        if (!name.hasMatch())
            throw DataAccessError(QStringLiteral("Invalid procedure argument '%1'.").arg(item.trimmed()));
        arguments << QStringLiteral("@%1 = :%1").arg(name.captured(1));
    }
    QString text = QStringLiteral("EXEC ") + match.captured(1);
    if (!arguments.isEmpty())
        text += u' ' + arguments.join(QStringLiteral(", "));
    return text;
}

} // namespace dataaccess
