// sp_addlogin, sp_droplogin, sp_defaultlanguage, sp_addsrvrolemember and
// sp_dropsrvrolemember over the same login store as the LOGIN statements.
// SQL Server 2000 confirms each change with an informational message.
#include "tsql/executor/system_procedure_runners.h"

#include "tsql/executor/login_store.h"

namespace tsql::executor::sysproc {

namespace {

void confirm(ExecContext &context, int number, const QString &text)
{
    if (context.session.settings.serverVersion <= 8)
        context.info(number, text);
}

} // namespace

// @loginame, @passwd, @defdb, @deflanguage, @sid, @encryptopt
int addLogin(ExecContext &context, const ProcedureArguments &arguments)
{
    requireLoginAdmin(context.session);
    NewLogin login;
    login.name = arguments.text(0);
    login.password = arguments.value(1).toString();
    if (!arguments.isNull(2))
        login.database = arguments.text(2);
    if (!arguments.isNull(3))
        login.language = officialLanguage(arguments.text(3));
    executor::addLogin(context.session, login);
    confirm(context, 15298, QStringLiteral("New login created."));
    return 0;
}

// @loginame
int dropLogin(ExecContext &context, const ProcedureArguments &arguments)
{
    requireLoginAdmin(context.session);
    executor::dropLogin(context.session, arguments.text(0));
    confirm(context, 15299, QStringLiteral("Login dropped."));
    return 0;
}

// @loginame, @language
int defaultLanguage(ExecContext &context, const ProcedureArguments &arguments)
{
    const QString login = arguments.text(0);
    if (login.compare(context.session.login.name, Qt::CaseInsensitive) != 0)
        requireLoginAdmin(context.session);
    const QString language = arguments.isNull(1) ? QStringLiteral("us_english") : officialLanguage(arguments.text(1));
    setLoginLanguage(context.session, login, language);
    confirm(context, 15419, QStringLiteral("Default language changed."));
    return 0;
}

// @loginame, @rolename
int addServerRoleMember(ExecContext &context, const ProcedureArguments &arguments)
{
    setRoleMember(context.session, arguments.text(0), arguments.text(1), true);
    confirm(context, 15488, QStringLiteral("'%1' added to role '%2'.").arg(arguments.text(0), arguments.text(1)));
    return 0;
}

// @loginame, @rolename
int dropServerRoleMember(ExecContext &context, const ProcedureArguments &arguments)
{
    setRoleMember(context.session, arguments.text(0), arguments.text(1), false);
    confirm(context, 15489, QStringLiteral("'%1' dropped from role '%2'.").arg(arguments.text(0), arguments.text(1)));
    return 0;
}

} // namespace tsql::executor::sysproc
