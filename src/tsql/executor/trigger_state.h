// ALTER TABLE ... ENABLE|DISABLE TRIGGER: a disabled trigger stays in the
// catalogue but does not fire.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

namespace tsql::executor {

// names: the table's triggers to change, all of them when empty (4920 for one it does not have).
void setTriggersEnabled(ExecContext &context, const catalog::TableInfo &table, const QStringList &names, bool enable);

} // namespace tsql::executor
