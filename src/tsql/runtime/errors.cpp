// Errors built from the message table: the placeholders of a row's text
// filled in, and the factories that choose their arguments.
#include "tsql/runtime/errors.h"

#include "tsql/runtime/message_table.h"
#include "tsql/runtime/query_errors.h"
#include "tsql/runtime/schema_errors.h"

namespace tsql::errors {

namespace {

// Replaces each placeholder of text (%S_MSG, or % with flags, width,
// precision, length and type, as %.*ls or %I64d) by the next argument.
QString fillIn(std::string_view text, const QStringList &arguments)
{
    const QString format = QString::fromLatin1(text.data(), qsizetype(text.size()));
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        if (format.mid(i + 1, 5) == QLatin1String("S_MSG")) {
            i += 5;
        } else {
            while (i + 1 < format.size() && QStringLiteral("-+ #0123456789.*hlI").contains(format[i + 1]))
                ++i;
            ++i;  // the type letter
        }
        Q_ASSERT(next < arguments.size());
        out += arguments.value(next++);
    }
    Q_ASSERT(next == arguments.size());
    return out;
}

// Key values as the duplicate key messages show them.
QString keyList(const QStringList &values)
{
    return QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

Error make(int number, int severity, const QString &text, int state)
{
    ServerMessage message;
    message.number = number;
    message.severity = severity;
    message.state = state;
    message.text = text;
    return Error(std::move(message));
}

Error numbered(int number, const QStringList &arguments, std::optional<int> state)
{
    const MessageRow *row = messageRow(number);
    Q_ASSERT(row);
    return make(number, row->severity, fillIn(row->text, arguments), state.value_or(row->state));
}

Error constraintConflict(const QString &statement, const QString &kind, const QString &constraint,
                         const QString &database, const QString &table, const QString &column)
{
    const bool named = !column.isEmpty();
    return numbered(547, {statement, kind, constraint, database, table,
                          named ? QStringLiteral(", column '") : QString(), column,
                          named ? QStringLiteral("'") : QString()});
}

Error duplicateKeyUniqueIndex(const QString &object, const QString &index, const QStringList &keyValues)
{
    return numbered(2601, {object, index, keyList(keyValues)});
}

Error duplicateKey(const QString &kind, const QString &constraint, const QString &object, const QStringList &keyValues)
{
    return numbered(2627, {kind, constraint, object, keyList(keyValues)});
}

Error createUniqueIndexDuplicate(const QString &object, const QString &index, const QStringList &keyValues)
{
    return numbered(1505, {object, index, keyList(keyValues)});
}

Error conversionOverflow(const QString &source, const QString &value, const QString &target)
{
    if (target == QLatin1String("int"))
        return numbered(248, {source, value});
    return numbered(244, {source, value, target == QLatin1String("tinyint") ? QStringLiteral("INT1")
                                                                            : QStringLiteral("INT2")});
}

Error withNeedsSemicolon(const QString &keyword, int serverVersion)
{
    // Change tracking came with version 10.
    const QString clauses = serverVersion >= 10
                                ? QStringLiteral("a common table expression, an xmlnamespaces clause or a change "
                                                 "tracking context clause")
                                : QStringLiteral("a common table expression or an xmlnamespaces clause");
    return numbered(319, {keyword, clauses});
}

} // namespace tsql::errors
