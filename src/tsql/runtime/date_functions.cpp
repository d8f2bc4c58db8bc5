// Date built-ins: GETDATE, GETUTCDATE, SYSDATETIME, SYSUTCDATETIME,
// SYSDATETIMEOFFSET, DATEADD, DATEDIFF, DATEPART, DATENAME, YEAR, MONTH, DAY,
// ISDATE. Dateparts arrive as text ('day', 'dd', 'd', ...); DATEADD, DATEPART
// and DATENAME of a date, time, datetime2 or datetimeoffset get its type
// text as a last argument.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/temporal.h"
#include "tsql/runtime/types.h"

#include <array>
#include <cmath>
#include <limits>

namespace tsql::runtime {

namespace {

enum class Part {
    Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond, Microsecond, Nanosecond,
    TzOffset
};

Part datePart(const QString &name, const char *function)
{
    static constexpr std::array<std::pair<const char *, Part>, 37> names{{
        {"year", Part::Year}, {"yy", Part::Year}, {"yyyy", Part::Year},
        {"quarter", Part::Quarter}, {"qq", Part::Quarter}, {"q", Part::Quarter},
        {"month", Part::Month}, {"mm", Part::Month}, {"m", Part::Month},
        {"dayofyear", Part::DayOfYear}, {"dy", Part::DayOfYear}, {"y", Part::DayOfYear},
        {"day", Part::Day}, {"dd", Part::Day}, {"d", Part::Day},
        {"week", Part::Week}, {"wk", Part::Week}, {"ww", Part::Week},
        {"weekday", Part::Weekday}, {"dw", Part::Weekday}, {"w", Part::Weekday},
        {"hour", Part::Hour}, {"hh", Part::Hour},
        {"minute", Part::Minute}, {"mi", Part::Minute}, {"n", Part::Minute},
        {"second", Part::Second}, {"ss", Part::Second}, {"s", Part::Second},
        {"millisecond", Part::Millisecond}, {"ms", Part::Millisecond},
        {"microsecond", Part::Microsecond}, {"mcs", Part::Microsecond},
        {"nanosecond", Part::Nanosecond}, {"ns", Part::Nanosecond},
        {"tzoffset", Part::TzOffset}, {"tz", Part::TzOffset},
    }};
    const QString lower = name.trimmed().toLower();
    for (const auto &[text, part] : names)
        if (lower == QLatin1String(text))
            return part;
    throw errors::unrecognizedOption(name, QLatin1String(function));
}

QString partName(Part part)
{
    static constexpr std::array<const char *, 14> names{
        "year", "quarter", "month", "dayofyear", "day", "week", "weekday", "hour", "minute", "second",
        "millisecond", "microsecond", "nanosecond", "tzoffset"};
    return QLatin1String(names[size_t(part)]);
}

TemporalValue dateArgument(const Call &call, int i)
{
    if (call.sqliteType(i) == SQLITE_INTEGER || call.sqliteType(i) == SQLITE_FLOAT)
        return fromDateTime(fromDays(call.real(i)));
    const QString text = call.text(i);
    if (const auto stored = fromTemporalText(text))
        return *stored;
    DateTimeValue value;
    switch (parseDateTime(text, call.settings(), -1, value)) {
    case DateParse::Ok: return fromDateTime(value);
    case DateParse::OutOfRange: throw errors::dateTimeOutOfRange(QStringLiteral("varchar"), QStringLiteral("datetime"));
    case DateParse::Invalid: break;
    }
    throw errors::dateTimeFromString();
}

// The type named by the optional last argument at index i; datetime without one.
SqlType argumentType(const Call &call, int i)
{
    if (call.count() > i)
        if (const auto type = parseTypeSpec(call.text(i)))
            return *type;
    return SqlType::of(TypeId::DateTime);
}

// 9810 for a part the type has not: a time part of a date, a date part of a
// time, the offset of anything but datetimeoffset.
void requirePart(Part part, const SqlType &type, const char *function)
{
    const bool timePart = part >= Part::Hour && part <= Part::Nanosecond;
    const bool supported = part == Part::TzOffset ? type.id == TypeId::DateTimeOffset
                           : timePart             ? type.hasTimePart()
                                                  : type.hasDatePart();
    if (!supported)
        throw errors::datePartNotSupported(partName(part), QLatin1String(function), type.name());
}

int weekdayIndex(const QDate &date, int dateFirst)
{
    return (date.dayOfWeek() - dateFirst + 7) % 7;  // 0 = first day of the week
}

qint64 partValue(Part part, const TemporalValue &v, const SessionSettings &settings)
{
    const QDate &d = v.date;
    const qint64 fraction = v.ticks % kTicksPerSecond;
    const qint64 seconds = v.ticks / kTicksPerSecond;
    switch (part) {
    case Part::Year: return d.year();
    case Part::Quarter: return (d.month() - 1) / 3 + 1;
    case Part::Month: return d.month();
    case Part::DayOfYear: return d.dayOfYear();
    case Part::Day: return d.day();
    case Part::Week: return (d.dayOfYear() - 1 + weekdayIndex(QDate(d.year(), 1, 1), settings.dateFirst)) / 7 + 1;
    case Part::Weekday: return weekdayIndex(d, settings.dateFirst) + 1;
    case Part::Hour: return seconds / 3600;
    case Part::Minute: return seconds / 60 % 60;
    case Part::Second: return seconds % 60;
    case Part::Millisecond: return fraction / 10000;
    case Part::Microsecond: return fraction / 10;
    case Part::Nanosecond: return fraction * 100;
    case Part::TzOffset: return v.offset;
    }
    return 0;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

void fnGetDate(Call &call)
{
    const QDateTime now = call.settings().now();
    call.resultText(toStorageText(makeDateTime(now.date(), now.time().msecsSinceStartOfDay())));
}

void fnGetUtcDate(Call &call)
{
    const QDateTime now = call.settings().now().toUTC();
    call.resultText(toStorageText(makeDateTime(now.date(), now.time().msecsSinceStartOfDay())));
}

void fnSysDateTime(Call &call)
{
    const QDateTime now = call.settings().now();
    call.resultText(temporalText(TemporalValue{now.date(), now.time().msecsSinceStartOfDay() * 10000LL, 0},
                                 SqlType::of(TypeId::DateTime2)));
}

void fnSysUtcDateTime(Call &call)
{
    const QDateTime now = call.settings().now().toUTC();
    call.resultText(temporalText(TemporalValue{now.date(), now.time().msecsSinceStartOfDay() * 10000LL, 0},
                                 SqlType::of(TypeId::DateTime2)));
}

void fnSysDateTimeOffset(Call &call)
{
    const QDateTime now = call.settings().now();
    call.resultText(temporalText(TemporalValue{now.date(), now.time().msecsSinceStartOfDay() * 10000LL,
                                               now.offsetFromUtc() / 60},
                                 SqlType::of(TypeId::DateTimeOffset)));
}

void fnDateAdd(Call &call)
{
    if (call.isNull(0) || call.isNull(1) || call.isNull(2))
        return call.resultNull();
    const Part part = datePart(call.text(0), "dateadd");
    const SqlType type = argumentType(call, 3);
    requirePart(part, type, "dateadd");
    if (part == Part::TzOffset || (type.isDateTime() && (part == Part::Microsecond || part == Part::Nanosecond)))
        throw errors::datePartNotSupported(partName(part), QStringLiteral("dateadd"), type.name());
    const qint64 n = call.integer(1);
    TemporalValue v = dateArgument(call, 2);
    qint64 unit = 0;  // ticks of one part of the time of day
    switch (part) {
    case Part::Year: v.date = v.date.addYears(static_cast<int>(std::clamp<qint64>(n, -20000, 20000))); break;
    case Part::Quarter: v.date = v.date.addMonths(static_cast<int>(std::clamp<qint64>(n * 3, -300000, 300000))); break;
    case Part::Month: v.date = v.date.addMonths(static_cast<int>(std::clamp<qint64>(n, -300000, 300000))); break;
    case Part::DayOfYear: case Part::Day: case Part::Weekday: v.date = v.date.addDays(n); break;
    case Part::Week: v.date = v.date.addDays(n * 7); break;
    case Part::Hour: unit = 3600 * kTicksPerSecond; break;
    case Part::Minute: unit = 60 * kTicksPerSecond; break;
    case Part::Second: unit = kTicksPerSecond; break;
    case Part::Millisecond: unit = 10000; break;
    case Part::Microsecond: unit = 10; break;
    case Part::Nanosecond: case Part::TzOffset: break;
    }
    __int128 ticks = v.ticks;
    ticks += part == Part::Nanosecond ? (n + (n < 0 ? -50 : 50)) / 100 : static_cast<__int128>(n) * unit;
    qint64 days = static_cast<qint64>(ticks / kTicksPerDay);
    ticks -= static_cast<__int128>(days) * kTicksPerDay;
    if (ticks < 0) {
        ticks += kTicksPerDay;
        --days;
    }
    v.ticks = static_cast<qint64>(ticks);
    if (type.id != TypeId::Time)
        v.date = v.date.addDays(days);
    if (type.isDateTime()) {
        const DateTimeValue result = toDateTimeValue(v);
        if (!result.date.isValid() || !inRange(result, false))
            throw errors::dateAddOverflow(QStringLiteral("datetime"));
        return call.resultText(toStorageText(result));
    }
    if (!v.date.isValid() || v.date.year() < 1 || v.date.year() > 9999)
        throw errors::dateAddOverflow(type.name());
    call.resultText(temporalText(v, type));
}

void fnDateDiff(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Part part = datePart(call.text(0), "datediff");
    // values with an offset count in UTC
    const auto utc = [](const TemporalValue &v) { return ticksSinceEpoch(v) - v.offset * 60 * kTicksPerSecond; };
    const qint64 tA = utc(dateArgument(call, 1)), tB = utc(dateArgument(call, 2));
    const QDate epoch(1900, 1, 1);
    const QDate a = epoch.addDays(floorDiv(tA, kTicksPerDay)), b = epoch.addDays(floorDiv(tB, kTicksPerDay));
    qint64 result = 0;
    switch (part) {
    case Part::Year: result = b.year() - a.year(); break;
    case Part::Quarter: result = (b.year() * 4 + (b.month() - 1) / 3) - (a.year() * 4 + (a.month() - 1) / 3); break;
    case Part::Month: result = (b.year() * 12 + b.month()) - (a.year() * 12 + a.month()); break;
    case Part::DayOfYear: case Part::Day: case Part::Weekday: result = a.daysTo(b); break;
    case Part::Week:  // weeks start on Sunday whatever DATEFIRST says
        result = floorDiv(b.toJulianDay() + 1, 7) - floorDiv(a.toJulianDay() + 1, 7);
        break;
    case Part::Hour: result = floorDiv(tB, 3600 * kTicksPerSecond) - floorDiv(tA, 3600 * kTicksPerSecond); break;
    case Part::Minute: result = floorDiv(tB, 60 * kTicksPerSecond) - floorDiv(tA, 60 * kTicksPerSecond); break;
    case Part::Second: result = floorDiv(tB, kTicksPerSecond) - floorDiv(tA, kTicksPerSecond); break;
    case Part::Millisecond: result = floorDiv(tB, 10000) - floorDiv(tA, 10000); break;
    case Part::Microsecond: result = floorDiv(tB, 10) - floorDiv(tA, 10); break;
    case Part::Nanosecond:
        if (std::abs(tB - tA) > std::numeric_limits<qint32>::max() / 100 + 1)
            throw errors::dateDiffOverflow();
        result = (tB - tA) * 100;
        break;
    case Part::TzOffset:
        throw errors::datePartNotSupported(partName(part), QStringLiteral("datediff"), QStringLiteral("date"));
    }
    if (result < std::numeric_limits<qint32>::min() || result > std::numeric_limits<qint32>::max())
        throw errors::dateDiffOverflow();
    call.resultInteger(result);
}

void fnDatePart(Call &call)
{
    if (call.isNull(0) || call.isNull(1))
        return call.resultNull();
    const Part part = datePart(call.text(0), "datepart");
    requirePart(part, argumentType(call, 2), "datepart");
    call.resultInteger(partValue(part, dateArgument(call, 1), call.settings()));
}

void fnDateName(Call &call)
{
    if (call.isNull(0) || call.isNull(1))
        return call.resultNull();
    const Part part = datePart(call.text(0), "datename");
    requirePart(part, argumentType(call, 2), "datename");
    const TemporalValue v = dateArgument(call, 1);
    if (part == Part::Month)
        return call.resultText(monthName(v.date.month(), call.settings()));
    if (part == Part::Weekday)
        return call.resultText(weekdayName(v.date.dayOfWeek(), call.settings()));
    if (part == Part::TzOffset)
        return call.resultText(temporalText(v, SqlType::temporal(TypeId::DateTimeOffset, 0)).right(6));
    call.resultText(QString::number(partValue(part, v, call.settings())));
}

void fnYear(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultInteger(dateArgument(call, 0).date.year());
}

void fnMonth(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultInteger(dateArgument(call, 0).date.month());
}

void fnDay(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultInteger(dateArgument(call, 0).date.day());
}

void fnIsDate(Call &call)
{
    if (call.sqliteType(0) != SQLITE_TEXT)
        return call.resultInteger(0);
    DateTimeValue value;
    call.resultInteger(parseDateTime(call.text(0), call.settings(), -1, value) == DateParse::Ok ? 1 : 0);
}

} // namespace tsql::runtime
