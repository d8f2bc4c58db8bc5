// DatabaseNameOf and RemoveBlanks.
#include "firmadmin/company/database_name.h"

namespace navirko {

namespace {

QChar plainLetter(QChar c)
{
    switch (c.unicode()) {
    case u'Ç': case u'ç': return u'C';
    case u'Ö': case u'ö': return u'O';
    case u'Ü': case u'ü': return u'U';
    case u'Ğ': case u'ğ': return u'G';
    case u'İ': case u'ı': return u'I';
    case u'Ş': case u'ş': return u'S';
    default: return c;
    }
}

bool kept(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

} // namespace

QString DatabaseNameOf(const QString &name, const QString &year)
{
    QString result;
    for (QChar c : name) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        c = plainLetter(c);
        if (kept(c))
            result += c;
    }
    return result + year;
}

QString RemoveBlanks(const QString &text)
{
    QString result = text;
    result.remove(u' ');
    return result;
}

} // namespace navirko
