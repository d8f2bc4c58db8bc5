// AFTER triggers of a table: fired once per INSERT, UPDATE or DELETE
// statement, with inserted/deleted holding the rows the statement changed.
#pragma once

#include "tsql/ast/dml.h"
#include "tsql/ast/module.h"
#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

#include <functional>

namespace tsql::executor {

enum class TriggerEvent { Insert, Update, Delete };

// What a trigger body knows about its firing.
struct TriggerFiring {
    const ast::CreateTriggerStatement *trigger = nullptr; // not fired again by its own changes
    QStringList columns;                                   // UPDATE(col) is true for these
};

struct DataChange {
    const catalog::TableInfo &table;
    TriggerEvent event;
    // UPDATE/DELETE: a SELECT of the rowids of the table the statement changes.
    QString targetRows;
    // UPDATE's SET columns; UPDATE(col) is true for them (for INSERT, for every column).
    QStringList columns;
    // The statement's OUTPUT clause, null without one.
    const ast::OutputClause *output = nullptr;
};

// Runs statement (the data change itself, returning its row count). When the
// table has triggers for the event or the statement an OUTPUT clause, the
// statement, its OUTPUT and its triggers run as one unit: inserted/deleted are
// captured around statement, OUTPUT reads them, then each trigger body runs
// once with @@ROWCOUNT set to the count (334 for OUTPUT without INTO on a
// table with triggers). An error inside a trigger undoes
// the statement and ends the batch; nesting beyond 32 raises 217.
qint64 runWithTriggers(ExecContext &context, const DataChange &change, const std::function<qint64()> &statement);

} // namespace tsql::executor
