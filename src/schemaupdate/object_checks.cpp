// isExists and isUserTable: catalogue checks on the company database.
#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

bool UpdateEngine::isExists(const QString &objname)
{
    try {
        dataaccess::Statement query(Database1);
        query.setText(QStringLiteral("if object_id('") + objname
                      + QStringLiteral("') is not null SELECT 1 SONUC ELSE SELECT 0 SONUC"));
        query.open();
        return query.next() && query.value(QStringLiteral("SONUC")).toInt() == 1;
    } catch (const std::exception &) {
        // Whatever keeps the catalogue from answering counts as "not there".
        return false;
    }
}

bool UpdateEngine::isUserTable(const QString &name)
{
    dataaccess::Statement QTabKontrol(Database1);
    QTabKontrol.setText(QStringLiteral(
        "select * from dbo.sysobjects where name=:tname and OBJECTPROPERTY(id, N'IsUserTable') = 1"));
    QTabKontrol.parameter(QStringLiteral("tname")).value = name;
    QTabKontrol.open();
    int rows = 0;
    while (QTabKontrol.next())
        ++rows;
    return rows == 1;
}

} // namespace navirko
