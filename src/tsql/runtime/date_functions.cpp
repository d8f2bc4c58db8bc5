// Date built-ins: GETDATE, GETUTCDATE, DATEADD, DATEDIFF, DATEPART, DATENAME, YEAR,
// MONTH, DAY, ISDATE. Dateparts arrive as text ('day', 'dd', 'd', ...).
#include "tsql/runtime/functions.h"

#include "tsql/runtime/datetime.h"
#include "tsql/runtime/errors.h"

#include <array>
#include <cmath>
#include <limits>

namespace tsql::runtime {

namespace {

enum class Part {
    Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond, Microsecond, Nanosecond
};

Part datePart(const QString &name, const char *function)
{
    static constexpr std::array<std::pair<const char *, Part>, 35> names{{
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
    }};
    const QString lower = name.trimmed().toLower();
    for (const auto &[text, part] : names)
        if (lower == QLatin1String(text))
            return part;
    throw errors::unrecognizedOption(name, QLatin1String(function));
}

DateTimeValue dateArgument(const Call &call, int i)
{
    if (call.sqliteType(i) == SQLITE_INTEGER || call.sqliteType(i) == SQLITE_FLOAT)
        return fromDays(call.real(i));
    DateTimeValue value;
    switch (parseDateTime(call.text(i), call.settings(), -1, value)) {
    case DateParse::Ok: return value;
    case DateParse::OutOfRange: throw errors::dateTimeOutOfRange(QStringLiteral("varchar"), QStringLiteral("datetime"));
    case DateParse::Invalid: break;
    }
    throw errors::dateTimeFromString();
}

qint64 epochDays(const DateTimeValue &v)
{
    return QDate(1900, 1, 1).daysTo(v.date);
}

int weekdayIndex(const QDate &date, int dateFirst)
{
    return (date.dayOfWeek() - dateFirst + 7) % 7;  // 0 = first day of the week
}

qint64 partValue(Part part, const DateTimeValue &v, const SessionSettings &settings)
{
    const QDate &d = v.date;
    switch (part) {
    case Part::Year: return d.year();
    case Part::Quarter: return (d.month() - 1) / 3 + 1;
    case Part::Month: return d.month();
    case Part::DayOfYear: return d.dayOfYear();
    case Part::Day: return d.day();
    case Part::Week: return (d.dayOfYear() - 1 + weekdayIndex(QDate(d.year(), 1, 1), settings.dateFirst)) / 7 + 1;
    case Part::Weekday: return weekdayIndex(d, settings.dateFirst) + 1;
    case Part::Hour: return v.ms / 3600000;
    case Part::Minute: return v.ms / 60000 % 60;
    case Part::Second: return v.ms / 1000 % 60;
    case Part::Millisecond: return v.ms % 1000;
    case Part::Microsecond: return v.ms % 1000 * 1000;
    case Part::Nanosecond: return v.ms % 1000 * 1000000;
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

void fnDateAdd(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Part part = datePart(call.text(0), "dateadd");
    const qint64 n = call.integer(1);
    const DateTimeValue v = dateArgument(call, 2);
    DateTimeValue result = v;
    switch (part) {
    case Part::Year: result.date = v.date.addYears(static_cast<int>(std::clamp<qint64>(n, -20000, 20000))); break;
    case Part::Quarter: result.date = v.date.addMonths(static_cast<int>(std::clamp<qint64>(n * 3, -300000, 300000))); break;
    case Part::Month: result.date = v.date.addMonths(static_cast<int>(std::clamp<qint64>(n, -300000, 300000))); break;
    case Part::DayOfYear: case Part::Day: case Part::Weekday: result.date = v.date.addDays(n); break;
    case Part::Week: result.date = v.date.addDays(n * 7); break;
    case Part::Hour: result = makeDateTime(v.date, v.ms + n * 3600000); break;
    case Part::Minute: result = makeDateTime(v.date, v.ms + n * 60000); break;
    case Part::Second: result = makeDateTime(v.date, v.ms + n * 1000); break;
    case Part::Millisecond: result = makeDateTime(v.date, v.ms + n); break;
    case Part::Microsecond:
        throw errors::datePartNotSupported(QStringLiteral("microsecond"), QStringLiteral("dateadd"), QStringLiteral("datetime"));
    case Part::Nanosecond:
        throw errors::datePartNotSupported(QStringLiteral("nanosecond"), QStringLiteral("dateadd"), QStringLiteral("datetime"));
    }
    if (!result.date.isValid() || !inRange(result, false))
        throw errors::dateAddOverflow(QStringLiteral("datetime"));
    call.resultText(toStorageText(result));
}

void fnDateDiff(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Part part = datePart(call.text(0), "datediff");
    const DateTimeValue a = dateArgument(call, 1), b = dateArgument(call, 2);
    const qint64 dayDiff = epochDays(b) - epochDays(a);
    const qint64 msA = epochDays(a) * 86400000 + a.ms, msB = epochDays(b) * 86400000 + b.ms;
    qint64 result = 0;
    switch (part) {
    case Part::Year: result = b.date.year() - a.date.year(); break;
    case Part::Quarter:
        result = (b.date.year() * 4 + (b.date.month() - 1) / 3) - (a.date.year() * 4 + (a.date.month() - 1) / 3);
        break;
    case Part::Month: result = (b.date.year() * 12 + b.date.month()) - (a.date.year() * 12 + a.date.month()); break;
    case Part::DayOfYear: case Part::Day: case Part::Weekday: result = dayDiff; break;
    case Part::Week:  // weeks start on Sunday whatever DATEFIRST says
        result = floorDiv(b.date.toJulianDay() + 1, 7) - floorDiv(a.date.toJulianDay() + 1, 7);
        break;
    case Part::Hour: result = floorDiv(msB, 3600000) - floorDiv(msA, 3600000); break;
    case Part::Minute: result = floorDiv(msB, 60000) - floorDiv(msA, 60000); break;
    case Part::Second: result = floorDiv(msB, 1000) - floorDiv(msA, 1000); break;
    case Part::Millisecond: result = msB - msA; break;
    case Part::Microsecond:
    case Part::Nanosecond: {
        const qint64 factor = part == Part::Microsecond ? 1000 : 1000000;
        if (std::abs(msB - msA) > std::numeric_limits<qint32>::max() / factor + 1)
            throw errors::dateDiffOverflow();
        result = (msB - msA) * factor;
        break;
    }
    }
    if (result < std::numeric_limits<qint32>::min() || result > std::numeric_limits<qint32>::max())
        throw errors::dateDiffOverflow();
    call.resultInteger(result);
}

void fnDatePart(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Part part = datePart(call.text(0), "datepart");
    call.resultInteger(partValue(part, dateArgument(call, 1), call.settings()));
}

void fnDateName(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Part part = datePart(call.text(0), "datename");
    const DateTimeValue v = dateArgument(call, 1);
    if (part == Part::Month)
        return call.resultText(monthName(v.date.month(), call.settings()));
    if (part == Part::Weekday)
        return call.resultText(weekdayName(v.date.dayOfWeek(), call.settings()));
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
