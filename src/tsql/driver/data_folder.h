// Server names that select the embedded engine, and the data folder each names.
#pragma once

#include <QString>

namespace tsql {

// "embedded" or "embedded:PATH" (without case); every other name is a SQL Server.
bool isEmbeddedServerName(const QString &serverName);

// Data folder of an embedded server name: "data" in the program folder for
// "embedded", PATH for "embedded:PATH" (a relative PATH is taken from the
// program folder). Returns an absolute, cleaned path.
QString embeddedDataFolder(const QString &serverName, const QString &programFolder);

} // namespace tsql
