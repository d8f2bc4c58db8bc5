// Registration of the embedded engine's Qt SQL driver, and access to the full
// output (result sets, counts, messages) of a query run on it.
#pragma once

#include "tsql/engine/batch_output.h"

#include <QSqlQuery>
#include <QString>

namespace tsql {

inline const QString qtDriverName = QStringLiteral("NAVTSQL");

// Makes QSqlDatabase::addDatabase("NAVTSQL") available; safe to call again.
void registerQtDriver();

// Everything the last batch of the query sent back, or nullptr when the
// query does not run on the embedded driver.
const BatchOutput *batchOutputOf(const QSqlQuery &query);

} // namespace tsql
