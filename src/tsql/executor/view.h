// Views: their recorded result columns.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

// Records the view's columns anew from its query (sp_refreshview).
void refreshView(ExecContext &context, const catalog::DatabaseInfo &database, const catalog::ObjectInfo &view);

} // namespace tsql::executor
