// date, time, datetime2 and datetimeoffset values: a date, a time of day in
// 100 ns ticks and a time zone offset; their storage text, parsing from
// character data and CONVERT styles.
#pragma once

#include "tsql/runtime/datetime.h"
#include "tsql/runtime/types.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tsql {

inline constexpr qint64 kTicksPerSecond = 10000000;
inline constexpr qint64 kTicksPerDay = 86400 * kTicksPerSecond;

struct TemporalValue {
    QDate date{1900, 1, 1};  // 1900-01-01 for a time
    qint64 ticks = 0;        // 100 ns since midnight
    int offset = 0;          // minutes east of UTC (datetimeoffset)
};

// The storage text of any of the six date and time types (datetime's too);
// nullopt for other text.
std::optional<TemporalValue> fromTemporalText(QStringView text);

// The value with its fraction rounded to scale digits; a time of day that
// rounds up to midnight moves to the next day.
TemporalValue roundedToScale(TemporalValue value, int scale);

// Storage text of the value as a column of type keeps it (date, time,
// datetime2, datetimeoffset): the type's parts, exactly its scale of digits.
QString temporalText(const TemporalValue &value, const SqlType &type);

// Parses character data converted to date, time, datetime2 or
// datetimeoffset: 'yyyy-mm-dd' (in any DATEFORMAT), a time alone with up to
// seven digits of fraction, an offset '+hh:mm' or 'Z' at the end, and every
// form datetime reads. Invalid: not a date; OutOfRange: outside the calendar.
DateParse parseTemporal(QStringView text, const SessionSettings &settings, int style, TemporalValue &out);

// CONVERT(varchar, value, style) of a value of type; without a style (-1)
// the storage text. The ODBC and ISO styles carry the type's fraction.
QString formatTemporal(const TemporalValue &value, const SqlType &type, int style, const SessionSettings &settings);

TemporalValue fromDateTime(const DateTimeValue &value);
// The value on datetime's 1/300 s grid.
DateTimeValue toDateTimeValue(const TemporalValue &value);

// Days since 1900-01-01 and the ticks of the day as one count of ticks.
qint64 ticksSinceEpoch(const TemporalValue &value);

} // namespace tsql
