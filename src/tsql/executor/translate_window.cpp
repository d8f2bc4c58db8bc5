// Window functions: ROW_NUMBER, RANK, DENSE_RANK, NTILE, LAG, LEAD,
// FIRST_VALUE, LAST_VALUE and the aggregates with OVER, translated to
// SQLite's window functions of the same meaning.
#include "tsql/executor/context.h"
#include "tsql/executor/translator.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/query_errors.h"

namespace tsql::executor {

namespace {

struct WindowName {
    const char *name;
    int minArgs;
    int maxArgs;
    int version;     // the emulated version that has it
    bool valueType;  // the result has the first argument's type (else bigint)
};

constexpr WindowName kWindowFunctions[] = {
    {"ROW_NUMBER", 0, 0, 9, false}, {"RANK", 0, 0, 9, false},         {"DENSE_RANK", 0, 0, 9, false},
    {"NTILE", 1, 1, 9, false},      {"LAG", 1, 3, 11, true},          {"LEAD", 1, 3, 11, true},
    {"FIRST_VALUE", 1, 1, 11, true}, {"LAST_VALUE", 1, 1, 11, true},
};

const WindowName *windowName(const QString &upper)
{
    for (const WindowName &entry : kWindowFunctions)
        if (upper == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

bool isAggregate(const QString &upper)
{
    static const QStringList names = {QStringLiteral("COUNT"), QStringLiteral("COUNT_BIG"), QStringLiteral("SUM"),
                                      QStringLiteral("MIN"),   QStringLiteral("MAX"),       QStringLiteral("AVG")};
    return names.contains(upper);
}

QString boundText(const ast::WindowFrame::Bound &bound)
{
    using Kind = ast::WindowFrame::Bound::Kind;
    switch (bound.kind) {
    case Kind::UnboundedPreceding: return QStringLiteral("UNBOUNDED PRECEDING");
    case Kind::Preceding: return bound.offset->as<ast::Literal>()->text + QStringLiteral(" PRECEDING");
    case Kind::CurrentRow: return QStringLiteral("CURRENT ROW");
    case Kind::Following: return bound.offset->as<ast::Literal>()->text + QStringLiteral(" FOLLOWING");
    case Kind::UnboundedFollowing: return QStringLiteral("UNBOUNDED FOLLOWING");
    }
    return {};
}

} // namespace

QString Translator::windowClause(const ast::WindowSpec &over, const Scope *scope)
{
    QStringList parts;
    if (!over.partitionBy.empty()) {
        QStringList keys;
        for (const auto &key : over.partitionBy)
            keys << sortKey(expression(*key, scope));
        parts << QStringLiteral("PARTITION BY ") + keys.join(QStringLiteral(", "));
    }
    if (!over.orderBy.empty()) {
        QStringList keys;
        for (const auto &item : over.orderBy)
            keys << sortKey(expression(*item.expr, scope)) + (item.descending ? QStringLiteral(" DESC") : QString());
        parts << QStringLiteral("ORDER BY ") + keys.join(QStringLiteral(", "));
    }
    if (over.frame) {
        const auto &frame = *over.frame;
        QString text = frame.unit == ast::WindowFrame::Unit::Rows ? QStringLiteral("ROWS ") : QStringLiteral("RANGE ");
        text += frame.end ? QStringLiteral("BETWEEN %1 AND %2").arg(boundText(frame.start), boundText(*frame.end))
                          : boundText(frame.start);
        parts << text;
    }
    return QStringLiteral(" OVER (") + parts.join(QLatin1Char(' ')) + QLatin1Char(')');
}

Fragment Translator::windowFunction(const ast::FunctionCall &call, const Scope *scope, bool &handled)
{
    const QString upper = call.name.name.toUpper();
    const bool builtin = call.name.schema.isEmpty() && call.name.database.isEmpty();
    const WindowName *entry = builtin ? windowName(upper) : nullptr;
    if (entry && m_context.session.settings.serverVersion < entry->version)
        throw errors::notBuiltinFunction(call.name.name);
    handled = call.over || entry;
    if (!handled)
        return {};
    if (!call.over)
        throw errors::windowNeedsOver(call.name.name);
    if (!m_windowsAllowed)
        throw errors::windowNotAllowed();
    if (call.distinct)
        throw errors::distinctWithOver();
    const QString over = windowClause(*call.over, scope);
    if (!entry) {
        if (!builtin || !isAggregate(upper))
            throw errors::notWindowFunction(call.name.name);
        auto aggregate = std::make_shared<ast::FunctionCall>();
        aggregate->name = call.name;
        aggregate->distinct = call.distinct;
        aggregate->arguments = call.arguments;
        Fragment value = function(*aggregate, scope);
        value.sql += over;
        return value;
    }
    if (call.over->orderBy.empty())
        throw errors::windowNeedsOrder(call.name.name);
    const int count = int(call.arguments.size());
    if (count < entry->minArgs || count > entry->maxArgs) {
        if (entry->minArgs == entry->maxArgs)
            throw errors::functionArgCount(call.name.name, entry->minArgs);
        throw errors::functionArgRange(call.name.name, entry->minArgs, entry->maxArgs);
    }
    QStringList args;
    std::optional<Fragment> first;
    for (const auto &argument : call.arguments) {
        const Fragment value = expression(*argument, scope);
        if (!first)
            first = value;
        args << value.sql;
    }
    const QString sql = upper.toLower() + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')') + over;
    if (entry->valueType)
        return {sql, first->type, true, {}};
    return {sql, SqlType::of(TypeId::BigInt), false, {}};
}

} // namespace tsql::executor
