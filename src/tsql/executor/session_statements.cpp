// USE and SET options of the session.
#include "tsql/executor/statements.h"

#include "tsql/runtime/errors.h"

#include <algorithm>

namespace tsql::executor {

namespace {

// SET LANGUAGE Turkish / SET DATEFORMAT 'dmy': the value as written.
QString optionValue(const ast::SetOptionStatement &statement)
{
    if (!statement.value)
        return {};
    if (const auto *ref = statement.value->as<ast::ColumnRef>())
        return ref->column();
    if (const auto *lit = statement.value->as<ast::Literal>())
        return lit->text;
    if (const auto *var = statement.value->as<ast::Variable>())
        throw errors::undeclaredVariable(var->name);
    return statement.value->toString();
}

void setFlag(SessionOptions &options, const QString &name, bool on)
{
    if (name == QLatin1String("NOCOUNT"))
        options.noCount = on;
    else if (name == QLatin1String("ANSI_NULL_DFLT_ON"))
        options.ansiNullDefaultOn = on;
    else if (name == QLatin1String("ANSI_NULL_DFLT_OFF"))
        options.ansiNullDefaultOn = !on;
    else if (name == QLatin1String("ANSI_PADDING"))
        options.ansiPadding = on;
    else if (name == QLatin1String("ANSI_NULLS"))
        options.ansiNulls = on;
    else if (name == QLatin1String("QUOTED_IDENTIFIER"))
        options.quotedIdentifier = on;
    else if (name == QLatin1String("CONCAT_NULL_YIELDS_NULL"))
        options.concatNullYieldsNull = on;
    else if (name == QLatin1String("XACT_ABORT"))
        options.xactAbort = on;
}

} // namespace

void runUse(ExecContext &context, const ast::UseStatement &statement)
{
    const auto database = context.session.catalog().database(statement.database, catalog::OnMissing::Raise);
    context.session.setDatabase(*database);
}

void runSetOption(ExecContext &context, const ast::SetOptionStatement &statement)
{
    using F = ast::SetOptionStatement::Form;
    auto &settings = context.session.settings;
    switch (statement.form) {
    case F::OnOff:
        for (const QString &option : statement.options)
            setFlag(context.session.options, option, statement.on);
        return;
    case F::Value: {
        const QString option = statement.options.value(0);
        const QString value = optionValue(statement);
        if (option == QLatin1String("LANGUAGE")) {
            if (!applyLanguage(settings, value))
                throw errors::unknownLanguage(value);
            const QString alias = settings.isTurkish() ? QStringLiteral("Türkçe") : settings.language;
            context.info(5703, QStringLiteral("Changed language setting to %1.").arg(alias));
        } else if (option == QLatin1String("DATEFORMAT")) {
            if (!applyDateFormat(settings, value))
                throw errors::invalidDateFormat(value);
        } else if (option == QLatin1String("DATEFIRST")) {
            const int day = value.toInt();
            if (day < 1 || day > 7)
                throw errors::dateFirstOutOfRange(day);
            settings.dateFirst = day;
        } else if (option == QLatin1String("LOCK_TIMEOUT")) {
            context.session.connection().setLockTimeout(std::max(value.toInt(), -1));
        }
        return;
    }
    case F::IdentityInsert:
        return runSetIdentityInsert(context, statement);
    case F::IsolationLevel:
        return;
    }
}

} // namespace tsql::executor
