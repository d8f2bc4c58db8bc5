// EOMONTH and the *FROMPARTS functions: dates and times built from numbers.
// Functions with a precision argument get it as the last argument, a
// constant the translator has checked.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/temporal.h"
#include "tsql/runtime/temporal_errors.h"

#include <QDateTime>

namespace tsql::runtime {

namespace {

// A date of the arguments from index first (year, month, day); 289 when invalid.
QDate dateOf(const Call &call, int first, const char *type)
{
    const qint64 y = call.integer(first), m = call.integer(first + 1), d = call.integer(first + 2);
    if (y < 1 || y > 9999 || !QDate::isValid(int(y), int(m), int(d)))
        throw errors::cannotConstruct(QLatin1String(type));
    return QDate(int(y), int(m), int(d));
}

// Ticks of hour, minute, second and a fraction of precision digits from index first.
qint64 timeOf(const Call &call, int first, int precision, const char *type)
{
    const qint64 h = call.integer(first), mi = call.integer(first + 1), s = call.integer(first + 2);
    const qint64 fraction = precision < 0 ? 0 : call.integer(first + 3);
    qint64 limit = 1;
    for (int i = 0; i < precision; ++i)
        limit *= 10;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || fraction < 0 || fraction >= limit)
        throw errors::cannotConstruct(QLatin1String(type));
    qint64 ticks = fraction;
    for (int i = std::max(precision, 0); i < 7; ++i)
        ticks *= 10;
    return ((h * 60 + mi) * 60 + s) * kTicksPerSecond + ticks;
}

bool anyNullBefore(const Call &call, int count)
{
    for (int i = 0; i < count; ++i)
        if (call.isNull(i))
            return true;
    return false;
}

} // namespace

// EOMONTH(date [, months])
void fnEndOfMonth(Call &call)
{
    if (call.isNull(0) || (call.count() > 1 && call.isNull(1)))
        return call.resultNull();
    const QString text = call.text(0);
    TemporalValue value;
    if (const auto stored = fromTemporalText(text))
        value = *stored;
    else if (parseTemporal(text, call.settings(), -1, value) != DateParse::Ok)
        throw errors::dateTimeFromString();
    QDate date = value.date.addMonths(call.count() > 1 ? int(call.integer(1)) : 0);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw errors::dateAddOverflow(QStringLiteral("date"));
    date = QDate(date.year(), date.month(), date.daysInMonth());
    call.resultText(temporalText(TemporalValue{date, 0, 0}, SqlType::of(TypeId::Date)));
}

void fnDateFromParts(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultText(temporalText(TemporalValue{dateOf(call, 0, "date"), 0, 0}, SqlType::of(TypeId::Date)));
}

// DATETIMEFROMPARTS(y, m, d, h, mi, s, ms): milliseconds round to the 1/300 s grid.
void fnDateTimeFromParts(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const QDate date = dateOf(call, 0, "datetime");
    const qint64 ms = call.integer(6);
    if (ms < 0 || ms > 999)
        throw errors::cannotConstruct(QStringLiteral("datetime"));
    const DateTimeValue value = makeDateTime(date, timeOf(call, 3, -1, "datetime") / 10000 + ms);
    if (!inRange(value, false))
        throw errors::cannotConstruct(QStringLiteral("datetime"));
    call.resultText(toStorageText(value));
}

// SMALLDATETIMEFROMPARTS(y, m, d, h, mi)
void fnSmallDateTimeFromParts(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const QDate date = dateOf(call, 0, "smalldatetime");
    const qint64 h = call.integer(3), mi = call.integer(4);
    const DateTimeValue value{date, int((h * 60 + mi) * 60000)};
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || !inRange(value, true))
        throw errors::cannotConstruct(QStringLiteral("smalldatetime"));
    call.resultText(toStorageText(value));
}

// DATETIME2FROMPARTS(y, m, d, h, mi, s, fractions, precision)
void fnDateTime2FromParts(Call &call)
{
    if (call.isNull(7))
        throw errors::cannotConstruct(QStringLiteral("datetime2"));
    if (anyNullBefore(call, 7))
        return call.resultNull();
    const int precision = int(call.integer(7));
    const TemporalValue value{dateOf(call, 0, "datetime2"), timeOf(call, 3, precision, "datetime2"), 0};
    call.resultText(temporalText(value, SqlType::temporal(TypeId::DateTime2, precision)));
}

// TIMEFROMPARTS(h, mi, s, fractions, precision)
void fnTimeFromParts(Call &call)
{
    if (call.isNull(4))
        throw errors::cannotConstruct(QStringLiteral("time"));
    if (anyNullBefore(call, 4))
        return call.resultNull();
    const int precision = int(call.integer(4));
    const TemporalValue value{QDate(1900, 1, 1), timeOf(call, 0, precision, "time"), 0};
    call.resultText(temporalText(value, SqlType::temporal(TypeId::Time, precision)));
}

// DATETIMEOFFSETFROMPARTS(y, m, d, h, mi, s, fractions, hour offset, minute offset, precision)
void fnDateTimeOffsetFromParts(Call &call)
{
    if (call.isNull(9))
        throw errors::cannotConstruct(QStringLiteral("datetimeoffset"));
    if (anyNullBefore(call, 9))
        return call.resultNull();
    const int precision = int(call.integer(9));
    const qint64 hours = call.integer(7), minutes = call.integer(8);
    if (hours < -14 || hours > 14 || minutes < -59 || minutes > 59 || (hours < 0 && minutes > 0)
        || (hours > 0 && minutes < 0) || (std::abs(hours) == 14 && minutes != 0))
        throw errors::cannotConstruct(QStringLiteral("datetimeoffset"));
    const TemporalValue value{dateOf(call, 0, "datetimeoffset"), timeOf(call, 3, precision, "datetimeoffset"),
                              int(hours * 60 + minutes)};
    call.resultText(temporalText(value, SqlType::temporal(TypeId::DateTimeOffset, precision)));
}

} // namespace tsql::runtime
