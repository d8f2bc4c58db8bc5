// InsertTefeSeries: the shipped TEFE values into FYTENDA.
#include "schemaupdate/tefe_series.h"

#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_scripts.h"

#include <QSet>
#include <QStringList>

#include <stdexcept>

namespace navirko {

QList<TefeValue> ParseTefeSeries(const QString &text, const QString &source)
{
    QList<TefeValue> series;
    QSet<int> months;
    const QStringList lines = text.split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ');
        bool yearOk = false, monthOk = false, indexOk = false;
        TefeValue value;
        if (words.size() == 3) {
            value.year = words[0].toInt(&yearOk);
            value.month = words[1].toInt(&monthOk);
            value.index = words[2].toDouble(&indexOk);
        }
        if (!yearOk || !monthOk || !indexOk || value.year < 1970 || value.year > 2003 || value.month < 1
            || value.month > 12 || value.index <= 0 || months.contains(value.year * 12 + value.month))
            throw std::runtime_error(QStringLiteral("%1:%2: bad or repeated month").arg(source).arg(index + 1).toStdString());
        months.insert(value.year * 12 + value.month);
        series << value;
    }
    return series;
}

QList<TefeValue> TefeSeries()
{
    const QString path = QStringLiteral("data/tefe.txt");
    return ParseTefeSeries(UpdateDataFile(path), path);
}

void InsertTefeSeries(UpdateEngine &engine)
{
    dataaccess::Statement insert(engine.Database1);
    insert.setText(QStringLiteral("INSERT INTO FYTENDA(TIP,YIL,AY,ENDEX) SELECT 1 , :yil , :ay , :endex WHERE NOT "
                                  "EXISTS (SELECT * FROM FYTENDA WHERE TIP=1 AND YIL=:yil AND AY=:ay)"));
    for (const TefeValue &value : TefeSeries()) {
        insert.parameter(QStringLiteral("yil")).value = value.year;
        insert.parameter(QStringLiteral("ay")).value = value.month;
        insert.parameter(QStringLiteral("endex")).value = value.index;
        insert.execute();
    }
}

} // namespace navirko
