// USE, SET options, GRANT, logins, BACKUP LOG and DBCC printed back to T-SQL.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

namespace {

// NAME = value of a login option; names are bracketed as needed.
QString loginOptions(const std::vector<OptionSetting> &options)
{
    QStringList list;
    for (const OptionSetting &option : options) {
        const bool onOff = option.value == QLatin1String("ON") || option.value == QLatin1String("OFF");
        const QString value = onOff ? option.value : option.value.isEmpty() ? QStringLiteral("''") : quoteIdentifier(option.value);
        list << option.name + QLatin1String(" = ") + value;
    }
    return list.join(QLatin1String(", "));
}

} // namespace

QString UseStatement::toString() const
{
    return QLatin1String("USE ") + quoteIdentifier(database);
}

QString SetOptionStatement::toString() const
{
    switch (form) {
    case Form::OnOff:
        return QLatin1String("SET ") + options.join(QLatin1String(", ")) + (on ? QLatin1String(" ON") : QLatin1String(" OFF"));
    case Form::Value:
        return QLatin1String("SET ") + options.join(QLatin1String(", ")) + QLatin1Char(' ') + expr(value, UnaryLevel);
    case Form::IdentityInsert:
        return QLatin1String("SET IDENTITY_INSERT ") + table.toString() + (on ? QLatin1String(" ON") : QLatin1String(" OFF"));
    case Form::IsolationLevel:
        return QLatin1String("SET TRANSACTION ISOLATION LEVEL ") + level;
    }
    return {};
}

QString GrantStatement::toString() const
{
    QString text = verb + QLatin1Char(' ') + permissions.join(QLatin1String(", "));
    if (!object.name.isEmpty())
        text += QLatin1String(" ON ") + object.toString();
    text += (verb == QLatin1String("REVOKE") ? QLatin1String(" FROM ") : QLatin1String(" TO ")) + names(principals);
    if (withGrantOption)
        text += QLatin1String(" WITH GRANT OPTION");
    return text;
}

QString CreateLoginStatement::toString() const
{
    QString text = QLatin1String("CREATE LOGIN ") + quoteIdentifier(name);
    if (fromWindows)
        return text + QLatin1String(" FROM WINDOWS") + (options.empty() ? QString() : QLatin1String(" WITH ") + loginOptions(options));
    text += QLatin1String(" WITH PASSWORD = ") + expr(password, Primary);
    if (mustChange)
        text += QLatin1String(" MUST_CHANGE");
    if (!options.empty())
        text += QLatin1String(", ") + loginOptions(options);
    return text;
}

QString AlterLoginStatement::toString() const
{
    QString text = QLatin1String("ALTER LOGIN ") + quoteIdentifier(name);
    switch (action) {
    case Action::Enable: return text + QLatin1String(" ENABLE");
    case Action::Disable: return text + QLatin1String(" DISABLE");
    case Action::Options: break;
    }
    QStringList list;
    if (password) {
        QString entry = QLatin1String("PASSWORD = ") + expr(password, Primary);
        if (oldPassword)
            entry += QLatin1String(" OLD_PASSWORD = ") + expr(oldPassword, Primary);
        list << entry;
    }
    if (!options.empty())
        list << loginOptions(options);
    return text + QLatin1String(" WITH ") + list.join(QLatin1String(", "));
}

QString DropLoginStatement::toString() const
{
    return QLatin1String("DROP LOGIN ") + quoteIdentifier(name);
}

QString BackupLogStatement::toString() const
{
    QString text = QLatin1String("BACKUP LOG ") + expr(database, Primary);
    if (toDisk)
        text += QLatin1String(" TO DISK = ") + expr(toDisk, Primary);
    if (!options.empty())
        text += QLatin1String(" WITH ") + print::options(options);
    return text;
}

QString DbccStatement::toString() const
{
    QString text = QLatin1String("DBCC ") + command;
    if (!arguments.empty())
        text += QLatin1Char('(') + exprList(arguments) + QLatin1Char(')');
    if (!options.isEmpty())
        text += QLatin1String(" WITH ") + options.join(QLatin1String(", "));
    return text;
}

} // namespace tsql::ast
