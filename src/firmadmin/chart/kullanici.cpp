// Kullanici: the user, password and right check on RIGHTS.
#include "firmadmin/chart/kullanici.h"

#include "dataaccess/statement.h"

#include <QSqlRecord>

namespace navirko {

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

bool Kullanici(dataaccess::Connection &company, const QString &login, const QString &password)
{
    dataaccess::Statement Query1(company);
    Query1.setText(QStringLiteral("SELECT RIGHTS.* , BOLUMU, GRUBU, ISCI_TIP  FROM RIGHTS\n"
                                  "LEFT OUTER JOIN ISCIUSTA ON PERSONEL_KOD=ISCI_KOD\n"
                                  "WHERE  LOGIN_NAME = :LOGIN_NAME "));
    Query1.parameter(QStringLiteral("LOGIN_NAME")).value = login;
    Query1.open();
    bool granted = false;
    if (Query1.next() && !Query1.value(QStringLiteral("LOGIN_NAME")).isNull()) {
        const QSqlRecord row = Query1.record();
        const auto text = [&row](const char *field) {
            const int i = row.indexOf(QLatin1String(field));
            return i < 0 ? QString() : withoutTrailingBlanks(row.value(i).toString());
        };
        const bool right = text("SUPERVIZOR") == QLatin1String("A") || text("DIGER23") == QLatin1String("Y");
        granted = text("USER_PASS") == password && right;
    }
    Query1.close();
    return granted;
}

} // namespace navirko
