// RAISERROR (message text with %s/%d arguments, or a message number) and
// THROW. Severity 10 and below is an informational message; above it an error.
#include "tsql/executor/statements.h"

#include "tsql/executor/evaluate.h"
#include "tsql/executor/thrown_error.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/message_format.h"

namespace tsql::executor {

namespace {

qint64 integerArgument(ExecContext &context, const ast::Expr &expr)
{
    const Value value = evaluate(context, expr);
    return convert(value.value, SqlType::of(TypeId::Int), context.session.settings,
                   Conversion{ConversionKind::Implicit, -1, value.type})
        .toLongLong();
}

QString textArgument(ExecContext &context, const ast::Expr &expr)
{
    const Value value = evaluate(context, expr);
    return convert(value.value, SqlType::character(TypeId::NVarChar, 4000), context.session.settings,
                   Conversion{ConversionKind::Implicit, -1, value.type})
        .toString();
}

} // namespace

void runRaiserror(ExecContext &context, const ast::RaiserrorStatement &statement)
{
    const auto &args = statement.arguments;
    const Value message = evaluate(context, *args.at(0));
    const int severity = int(integerArgument(context, *args.at(1)));
    const int state = int(integerArgument(context, *args.at(2)));
    const bool withLog = statement.options.contains(QStringLiteral("LOG"));
    if (severity > 18 && !withLog)
        throw errors::severityNeedsLog();

    Error error = errors::userMessage(QString(), severity, state);
    if (message.type.isCharacter()) {
        std::vector<QVariant> values;
        for (size_t i = 3; i < args.size(); ++i)
            values.push_back(evaluate(context, *args[i]).value);
        error = errors::userMessage(formatRaiserror(message.value.toString(), values), severity, state);
    } else {
        const qint64 number = message.value.toLongLong();
        if (number < 13000 || number == 50000)
            throw errors::raiserrorNumberInvalid(int(number));
        error = errors::raiserrorMessageMissing(int(number), severity, state);
    }
    if (severity > 10)
        throw RaisedError{error};

    ServerMessage info = error.message();
    info.line = context.line;
    info.procedure = context.procedure;
    OutputItem item;
    item.kind = OutputItem::Kind::Message;
    item.message = info;
    context.output.items.push_back(std::move(item));
    if (statement.options.contains(QStringLiteral("SETERROR")))
        context.session.settings.lastError = info.number;
}

void runThrow(ExecContext &context, const ast::ThrowStatement &statement)
{
    const auto &args = statement.arguments;
    if (args.empty()) {
        const auto &handled = context.session.modules.handledErrors;
        if (handled.empty())
            throw errors::rethrowOutsideCatch();
        throw ThrownError{handled.back(), true};
    }
    const qint64 number = integerArgument(context, *args.at(0));
    if (number < 50000)
        throw errors::throwNumberOutOfRange(int(number));
    const QString text = textArgument(context, *args.at(1));
    const int state = int(integerArgument(context, *args.at(2)));
    throw ThrownError{errors::thrownError(int(number), text, state).message(), false};
}

} // namespace tsql::executor
