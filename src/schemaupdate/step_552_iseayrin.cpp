// DatabaseGuncelle552: the work order parts key Iseayrin0 becomes unique on
// (ISEMRI_NO, SIRANO, FYILI) unless lines share a line number.
#include "dataaccess/statement.h"
#include "schemaupdate/index_rowset.h"
#include "schemaupdate/step_552_parts.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

#include <QStringList>

namespace navirko {

namespace {

// "İşemri:<no> / Sırano:<line>" for each (ISEMRI_NO, SIRANO) held twice.
QStringList DuplicateLines(UpdateEngine &engine)
{
    dataaccess::Statement query(engine.Database1);
    query.setText(QStringLiteral("SELECT ISEMRI_NO, SIRANO FROM ISEAYRIN GROUP BY ISEMRI_NO, SIRANO "
                                 "HAVING COUNT(*) > 1 ORDER BY ISEMRI_NO, SIRANO"));
    query.open();
    QStringList lines;
    while (query.next())
        lines << QStringLiteral("İşemri:") + query.value(0).toString() + QStringLiteral(" / Sırano:")
                     + query.value(1).toString();
    query.close();
    return lines;
}

} // namespace

void Step552IseayrinKey(UpdateEngine &engine)
{
    if (IndexRows(engine, QStringLiteral("ISEAYRIN"), QStringLiteral("Iseayrin0")).rows != 4)
        return;
    const QStringList duplicates = DuplicateLines(engine);
    if (duplicates.isEmpty()) {
        ExecPlain(engine, QStringLiteral("DROP INDEX ISEAYRIN.Iseayrin0"));
        ExecPlain(engine, QStringLiteral("CREATE UNIQUE INDEX Iseayrin0 ON ISEAYRIN (ISEMRI_NO, SIRANO, FYILI)"));
        return;
    }
    engine.report().line(engine.FirmalarTab.text(QStringLiteral("FIRMA_ADI")) + u'/' + CompanyYear(engine)
                         + QStringLiteral(": Yedek Parçada sıra nosu aynı olan kayıtları düzeltiniz!"));
    for (const QString &line : duplicates)
        engine.report().line(line);
}

} // namespace navirko
