// Explicit identity values: the session's SET IDENTITY_INSERT table.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

// True when SET IDENTITY_INSERT is ON for table in this session.
bool identityInsertOn(const SessionState &session, const catalog::TableInfo &table);
// The table's highest rowid (0 when empty): rows inserted next lie above it.
qint64 lastRowid(ExecContext &context, const catalog::TableInfo &table);
// After explicit identity values in the rows above rowidBefore: a value beyond
// the current identity becomes the current one; SCOPE_IDENTITY() gives it.
void raiseCurrentIdentity(ExecContext &context, const catalog::TableInfo &table, qint64 rowidBefore);

} // namespace tsql::executor
