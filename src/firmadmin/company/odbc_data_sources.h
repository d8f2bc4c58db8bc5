// The database aliases of this computer: the ODBC data sources (user and
// system DSNs) the ODBC driver manager knows.
#pragma once

#include <QStringList>

namespace navirko {

// Names of every data source, in the driver manager's order. Throws
// std::runtime_error when the driver manager cannot be loaded or its list
// cannot be read.
QStringList OdbcDataSourceNames();

} // namespace navirko
