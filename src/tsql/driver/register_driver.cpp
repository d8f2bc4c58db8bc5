// Registration of the "NAVTSQL" driver with Qt SQL.
#include "tsql/driver/register_driver.h"

#include "tsql/driver/tsql_driver.h"
#include "tsql/driver/tsql_result.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlResult>

namespace tsql {

void registerQtDriver()
{
    if (!QSqlDatabase::isDriverAvailable(qtDriverName))
        QSqlDatabase::registerSqlDriver(qtDriverName, new QSqlDriverCreator<TsqlDriver>);
}

const BatchOutput *batchOutputOf(const QSqlQuery &query)
{
    if (!qobject_cast<const TsqlDriver *>(query.driver()) || !query.result())
        return nullptr;
    return query.result()->handle().value<const BatchOutput *>();
}

} // namespace tsql
