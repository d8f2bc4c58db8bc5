// getguncel and setguncel: the GUNCEL markers and the schema level (ID 100).
#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {
constexpr int SchemaLevelId = 100;
}

int UpdateEngine::getguncel(int id)
{
    dataaccess::Statement Query1(Database1);
    Query1.setText(QStringLiteral("if exists(select * from sysobjects where name='GUNCEL') \n"
                                  "  SELECT STATU FROM GUNCEL WHERE ID=:id \n"
                                  "else\n"
                                  "  SELECT CAST(0 AS SMALLINT) AS STATU"));
    Query1.parameter(QStringLiteral("id")).value = id;
    Query1.open();
    const int statu = Query1.next() ? Query1.value(QStringLiteral("STATU")).toInt() : 0;
    Query1.close();
    if (id == SchemaLevelId)
        m_report.line(QStringLiteral("Mevcut VT. Versiyonu:") + QString::number(statu));
    return statu;
}

bool UpdateEngine::setguncel(int id, int statu)
{
    dataaccess::Statement Query1(Database1);
    Query1.setText(QStringLiteral("if exists(select * from GUNCEL where ID=:id )\n"
                                  "  UPDATE GUNCEL SET STATU=:statu WHERE ID=:id \n"
                                  "else\n"
                                  "  INSERT INTO GUNCEL(ID,STATU) VALUES ( :id , :statu )"));
    Query1.parameter(QStringLiteral("id")).value = id;
    Query1.parameter(QStringLiteral("statu")).value = statu;
    Query1.execute();
    if (id == SchemaLevelId)
        m_report.line(QStringLiteral("Yeni VT.Versiyonu:") + QString::number(statu));
    return true;
}

} // namespace navirko
