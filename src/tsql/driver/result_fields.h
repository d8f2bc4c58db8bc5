// Result column metadata as QSqlField, and row values in the field's type.
#pragma once

#include "tsql/engine/batch_output.h"

#include <QSqlField>

namespace tsql {

// Type from the systypes id; length in characters for character types and
// in digits for numbers (as QODBC reports them); precision = scale;
// required = NOT NULL.
QSqlField toSqlField(const OutputColumn &column, const QString &tableName = QString());

// An engine value in the Qt type toSqlField gives the column (int for the
// 32-bit and smaller integers, bool for bit); NULL stays a null QVariant of that type.
QVariant toFieldValue(const OutputColumn &column, const QVariant &value);

} // namespace tsql
