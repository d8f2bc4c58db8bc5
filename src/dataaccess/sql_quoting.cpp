// Quoting of identifiers and string literals built into SQL text.
#include "dataaccess/sql_quoting.h"

namespace dataaccess {

QString SqlIdentifier(const QString &name)
{
    return u'[' + QString(name).replace(u']', QStringLiteral("]]")) + u']';
}

QString SqlStringLiteral(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace dataaccess
