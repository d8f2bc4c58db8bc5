#pragma once
// Statements the 552, 552_1, 700 and 702 steps share: objects dropped and created
// anew from their statement files, index checks and the one-shot markers.
#include <QString>

namespace navirko {

class UpdateEngine;

// Drops the view, procedure or trigger `name` when it exists (kind is
// "VIEW", "PROCEDURE" or "TRIGGER") and creates it from "steps/<name>".
// Errors propagate.
void RecreateObject(UpdateEngine &engine, const QString &kind, const QString &name);

// Creates table from "steps/<table>" unless it exists; true when created.
// Errors propagate.
bool CreateWhenMissing(UpdateEngine &engine, const QString &table);

// The catalogue holds an index (or key) `index` on table.
bool HasIndex(UpdateEngine &engine, const QString &table, const QString &index);

// The length of table.column in syscolumns, 0 without the column.
int ColumnLength(UpdateEngine &engine, const QString &table, const QString &column);

// Runs "steps/<name>" unless GUNCEL marker id holds 1, then sets it.
// Errors propagate.
void RunOnce(UpdateEngine &engine, int id, const QString &name);

} // namespace navirko
