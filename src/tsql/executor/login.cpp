// CREATE LOGIN, ALTER LOGIN and DROP LOGIN (sysadmin or securityadmin).
#include "tsql/executor/statements.h"

#include "tsql/executor/execute.h"
#include "tsql/executor/login_store.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

bool isOption(const ast::OptionSetting &option, const char *name)
{
    return option.name == QLatin1String(name);
}

// CHECK_EXPIRATION and CHECK_POLICY take ON or OFF; no password policy applies here.
void checkOnOff(const ast::OptionSetting &option)
{
    if (option.value.compare(QLatin1String("ON"), Qt::CaseInsensitive) != 0
        && option.value.compare(QLatin1String("OFF"), Qt::CaseInsensitive) != 0)
        throw errors::syntaxNear(option.value);
}

QString passwordOf(ExecContext &context, const ast::ExprPtr &password)
{
    return password ? evaluateArgument(context, *password).toString() : QString();
}

} // namespace

void runCreateLogin(ExecContext &context, const ast::CreateLoginStatement &statement)
{
    auto &session = context.session;
    requireLoginAdmin(session);
    if (statement.fromWindows)
        throw errors::statementNotSupported(QStringLiteral("FROM WINDOWS"));
    NewLogin login;
    login.name = statement.name;
    login.password = passwordOf(context, statement.password);
    for (const auto &option : statement.options) {
        if (isOption(option, "DEFAULT_DATABASE"))
            login.database = option.value;
        else if (isOption(option, "DEFAULT_LANGUAGE"))
            login.language = officialLanguage(option.value);
        else if (isOption(option, "CHECK_EXPIRATION") || isOption(option, "CHECK_POLICY"))
            checkOnOff(option);
        else
            throw errors::syntaxNear(option.name);
    }
    addLogin(session, login);
}

void runAlterLogin(ExecContext &context, const ast::AlterLoginStatement &statement)
{
    auto &session = context.session;
    if (!loginExists(session, statement.name))
        throw errors::missingOrDenied(QStringLiteral("alter"), QStringLiteral("login"), statement.name);
    // A login may change its own password; everything else needs a login administrator.
    const bool ownPassword = statement.options.empty() && statement.password
                             && statement.name.compare(session.login.name, Qt::CaseInsensitive) == 0;
    if (!ownPassword)
        requireLoginAdmin(session);
    if (statement.action != ast::AlterLoginStatement::Action::Options)
        return;
    if (statement.password)
        setLoginPassword(session, statement.name, passwordOf(context, statement.password));
    QString name = statement.name;
    for (const auto &option : statement.options) {
        if (isOption(option, "DEFAULT_DATABASE"))
            setLoginDatabase(session, name, option.value);
        else if (isOption(option, "DEFAULT_LANGUAGE"))
            setLoginLanguage(session, name, officialLanguage(option.value));
        else if (isOption(option, "NAME")) {
            renameLogin(session, name, option.value);
            name = option.value;
        } else if (isOption(option, "CHECK_EXPIRATION") || isOption(option, "CHECK_POLICY"))
            checkOnOff(option);
        else
            throw errors::syntaxNear(option.name);
    }
}

void runDropLogin(ExecContext &context, const ast::DropLoginStatement &statement)
{
    requireLoginAdmin(context.session);
    dropLogin(context.session, statement.name);
}

} // namespace tsql::executor
