// datetime and smalldatetime values: parsing from text as SQL Server does,
// formatting by CONVERT style, the 1/300 s grid and the storage text.
#pragma once

#include "tsql/runtime/session_settings.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tsql {

struct DateTimeValue {
    QDate date;   // valid
    int ms = 0;   // milliseconds since midnight, on the datetime grid

    bool operator==(const DateTimeValue &other) const = default;
    auto operator<=>(const DateTimeValue &other) const
    {
        if (date != other.date)
            return date.toJulianDay() <=> other.date.toJulianDay();
        return ms <=> other.ms;
    }
};

enum class DateParse { Ok, Invalid, OutOfRange };

// A date and a raw millisecond count (any size, also negative) carried into
// days and rounded to the 1/300 s grid (.000, .003, .007).
DateTimeValue makeDateTime(QDate date, qint64 ms);
// Rounded to the minute (29.998 s down, 29.999 s up), as smalldatetime keeps it.
DateTimeValue toSmallDateTime(const DateTimeValue &value);
// True when value lies in datetime's range (smalldatetime's when small).
bool inRange(const DateTimeValue &value, bool small);

// 'YYYY-MM-DD HH:MM:SS.mmm', the storage text.
QString toStorageText(const DateTimeValue &value);
// Exactly the storage text; nullopt for anything else.
std::optional<DateTimeValue> fromStorageText(QStringView text);

// Parses text as CAST/CONVERT to datetime does: ISO 'yyyymmdd' and
// 'yyyy-mm-ddThh:mi:ss[.mmm]' always, numeric dates in the order of
// settings.dateFormat (or of style when one is given: 101 mdy, 103 dmy, ...),
// month names of English and of the session language, optional time with
// AM/PM. Empty text is 1900-01-01. Invalid: not a date; OutOfRange: a day,
// month or year outside the calendar or the type's range.
DateParse parseDateTime(QStringView text, const SessionSettings &settings, int style, DateTimeValue &out);

// The date and the time of day (milliseconds) of text as parseDateTime reads
// its forms other than ISO 8601, without datetime's range and 1/300 s grid.
DateParse parseDateAndTime(QStringView text, const SessionSettings &settings, int style, QDate &date, qint64 &ms);

// CONVERT(varchar, value, style); style -1 or 0 gives 'Mon dd yyyy hh:miAM'.
// Returns a null QString for a style that does not apply to dates.
QString formatDateTime(const DateTimeValue &value, int style, const SessionSettings &settings);

// Days since 1900-01-01 as datetime converts to and from numbers.
DateTimeValue fromDays(double days);
double toDays(const DateTimeValue &value);

// Month and weekday names of the session language (month 1..12; weekday
// 1 = Monday .. 7 = Sunday).
QString monthName(int month, const SessionSettings &settings);
QString shortMonthName(int month, const SessionSettings &settings);
QString weekdayName(int weekday, const SessionSettings &settings);

} // namespace tsql
