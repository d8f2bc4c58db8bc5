// Conversion of values between SQL Server data types, in the storage
// representation described in types.h.
#pragma once

#include "tsql/engine/server_message.h"
#include "tsql/runtime/session_settings.h"
#include "tsql/runtime/types.h"

#include <QVariant>

#include <optional>

namespace tsql {

enum class ConversionKind {
    Implicit,  // operands, comparisons, parameters: fails where SQL Server fails
    Explicit,  // CAST/CONVERT: character and binary targets truncate silently
    Store,     // INSERT/UPDATE into a column: truncation raises 8152
};

struct Conversion {
    ConversionKind kind = ConversionKind::Explicit;
    int style = -1;                 // CONVERT style; -1 when none was given
    std::optional<SqlType> source;  // the value's own type when known
};

// Converts value to target and returns it in target's storage representation
// (null QVariant, qint64, double, QString or QByteArray). The value may be in
// storage representation or a client value (bool, int, QDateTime, QDate).
// Without a source type the value's own kind decides: integers count as int
// (bigint beyond its range), doubles as numeric, strings as varchar, byte
// arrays as varbinary, QDateTime as datetime; a string in the datetime
// storage form counts as datetime only when a date style is given.
// Throws 245, 8114, 8115, 220, 235, 241, 242, 8169 when the value does not
// convert and 8152 when a Store conversion would cut a character or binary
// value (trailing blanks are cut silently, as SQL Server does).
QVariant convert(const QVariant &value, const SqlType &target, const SessionSettings &settings,
                 const Conversion &how = {});

// The conversion of a value written into a column (ConversionKind::Store).
QVariant convertForStore(const QVariant &value, const SqlType &column, const SessionSettings &settings);

// A stored value as a client receives it (see tsql::ResultSet): datetime text
// becomes QDateTime, bit and integers qint64, numbers double.
QVariant toClientValue(const QVariant &stored, const SqlType &type);

// A client value bound to a parameter, in storage representation: QDateTime
// and QDate become datetime text, bool becomes 0/1, other values are kept.
QVariant toStorageValue(const QVariant &clientValue);

// A stored value as SQL Server prints it inside a duplicate key message
// ("The duplicate key value is (...)"): NULL as <NULL>, text as is.
QString keyValueText(const QVariant &stored, const SqlType &type);

// Type a value is taken to have when nothing else is known (see convert()).
SqlType typeOfValue(const QVariant &value);

} // namespace tsql
