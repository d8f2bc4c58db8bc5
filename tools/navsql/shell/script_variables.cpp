// Scripting variables and their $(name) substitution.
#include "navsql/shell/script_variables.h"

#include <QRegularExpression>

namespace navsql {

bool ScriptVariables::isValidName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[^\\s\"'=$()]+$"));
    return re.match(name).hasMatch();
}

void ScriptVariables::set(const QString &name, const QString &value)
{
    m_values.insert(name.toUpper(), value);
}

void ScriptVariables::remove(const QString &name)
{
    m_values.remove(name.toUpper());
}

bool ScriptVariables::substitute(const QString &line, QString *result, QString *missing) const
{
    result->clear();
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = line.indexOf(QLatin1String("$("), from);
        const qsizetype end = start < 0 ? -1 : line.indexOf(u')', start + 2);
        if (end < 0)
            break;
        const QString name = line.mid(start + 2, end - start - 2);
        if (!isValidName(name)) {
            result->append(QStringView(line).mid(from, start + 2 - from));
            from = start + 2;
            continue;
        }
        const auto found = m_values.constFind(name.toUpper());
        QString value;
        if (found != m_values.cend()) {
            value = *found;
        } else if (name.compare(QLatin1String("SQLCMDPASSWORD"), Qt::CaseInsensitive) != 0
                   && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            value = qEnvironmentVariable(name.toLocal8Bit().constData());
        } else {
            *missing = name;
            return false;
        }
        result->append(QStringView(line).mid(from, start - from));
        result->append(value);
        from = end + 1;
    }
    result->append(QStringView(line).mid(from));
    return true;
}

} // namespace navsql
