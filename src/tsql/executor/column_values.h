// Values written into columns by INSERT and UPDATE: conversion to the
// column's type (t_store), DEFAULT, and the next identity values.
#pragma once

#include "tsql/catalog/catalog.h"
#include "tsql/executor/translator.h"

namespace tsql::executor {

// SQLite expression storing value into column (conversion, padding, 8152).
QString storeExpression(const Fragment &value, const catalog::ColumnInfo &column);
// SQLite expression of the column's default, or NULL when it has none.
QString defaultExpression(Translator &translator, const catalog::ColumnInfo &column);

// Identity bookkeeping of one table: the last value given out.
struct IdentityCounter {
    const catalog::ColumnInfo *column = nullptr;
    qint64 base = 0; // value before the first new row

    // Reads the counter (inside the statement's transaction).
    void load(ExecContext &context, const catalog::TableInfo &table);
    // Records that count rows took the next values; sets SCOPE_IDENTITY().
    void advance(ExecContext &context, const catalog::TableInfo &table, qint64 count);
};

} // namespace tsql::executor
