// Index shapes read through sp_indexes_rowset.
#include "schemaupdate/index_rowset.h"

#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

IndexRowset IndexRows(UpdateEngine &engine, const QString &table, const QString &index)
{
    dataaccess::Statement query(engine.Database1);
    query.setText(QStringLiteral("sp_indexes_rowset ") + table + QStringLiteral(", ") + index);
    query.open();
    IndexRowset shape;
    while (query.next()) {
        ++shape.rows;
        shape.unique = query.value(QStringLiteral("UNIQUE")).toBool();
    }
    query.close();
    return shape;
}

} // namespace navirko
