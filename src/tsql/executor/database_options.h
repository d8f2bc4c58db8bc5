// Database options as ALTER DATABASE ... SET and sp_dboption leave them: one
// "NAME=VALUE;" entry per option in nv_databases.options, the latest wins.
#pragma once

#include <QString>

namespace tsql::storage {
class Connection;
}

namespace tsql::executor {

// Records option (ALTER DATABASE's name, e.g. AUTO_CLOSE) with value (ON,
// OFF or a word) for the database dbid, replacing an earlier setting.
void setDatabaseOption(storage::Connection &master, int dbid, const QString &option, const QString &value);

// The ALTER DATABASE name of an sp_dboption option ("autoclose" is
// AUTO_CLOSE, "ANSI null default" is ANSI_NULL_DEFAULT); options without
// one keep their own name, upper case.
QString alterDatabaseOptionName(const QString &dbOption);

// The option behind a DATABASEPROPERTYEX property that answers 1 or 0
// (IsAutoClose is AUTO_CLOSE), or empty.
QString optionOfProperty(const QString &property);

} // namespace tsql::executor
