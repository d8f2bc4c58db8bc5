// sqlcmd's scripting variables: set by -v and :setvar, used as $(name).
#pragma once

#include <QHash>
#include <QString>

namespace navsql {

class ScriptVariables {
public:
    // Names are matched without case. A name holds no blank, quote, '=', '$',
    // '(' or ')'.
    static bool isValidName(const QString &name);

    void set(const QString &name, const QString &value);
    void remove(const QString &name);

    // Replaces every $(name) of line with its value (values are not scanned
    // again). A name that is not set falls back to the environment variable
    // of that name (never SQLCMDPASSWORD); when neither exists, returns false
    // with the name in *missing. "$(" not followed by a valid name and ")"
    // stays as it is.
    bool substitute(const QString &line, QString *result, QString *missing) const;

private:
    QHash<QString, QString> m_values; // by upper-case name
};

} // namespace navsql
