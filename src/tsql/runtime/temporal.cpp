// date, time, datetime2 and datetimeoffset: storage text, parsing and styles.
#include "tsql/runtime/temporal.h"

#include <QRegularExpression>

namespace tsql {

namespace {

const QDate kEpoch(1900, 1, 1);

QString pad(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Ticks of a fraction written with up to seven digits ("5" is half a second).
qint64 fractionTicks(const QString &digits)
{
    return (digits + QStringLiteral("0000000")).left(7).toLongLong();
}

qint64 timeTicks(int hour, int minute, int second, qint64 fraction)
{
    return ((hour * 60LL + minute) * 60 + second) * kTicksPerSecond + fraction;
}

QString timeText(qint64 ticks, int scale)
{
    const qint64 seconds = ticks / kTicksPerSecond;
    QString text = pad(seconds / 3600, 2) + QLatin1Char(':') + pad(seconds / 60 % 60, 2) + QLatin1Char(':')
        + pad(seconds % 60, 2);
    if (scale > 0)
        text += QLatin1Char('.') + pad(ticks % kTicksPerSecond, 7).left(scale);
    return text;
}

QString dateText(const QDate &date)
{
    return pad(date.year(), 4) + QLatin1Char('-') + pad(date.month(), 2) + QLatin1Char('-') + pad(date.day(), 2);
}

QString offsetText(int offset)
{
    const int minutes = offset < 0 ? -offset : offset;
    return (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + pad(minutes / 60, 2) + QLatin1Char(':')
        + pad(minutes % 60, 2);
}

// Takes a trailing offset ('+hh:mm', '-hh:mm', 'Z') off text; false when one is out of range.
bool takeOffset(QString &text, int &offset)
{
    static const QRegularExpression re(QStringLiteral("\\s*(?:([Zz])|([+-])(\\d{1,2}):(\\d{2}))$"));
    const auto match = re.match(text);
    offset = 0;
    if (!match.hasMatch())
        return true;
    if (match.captured(1).isEmpty()) {
        const int hours = match.captured(3).toInt(), minutes = match.captured(4).toInt();
        if (hours > 14 || minutes > 59 || (hours == 14 && minutes > 0))
            return false;
        offset = (hours * 60 + minutes) * (match.captured(2) == QLatin1String("-") ? -1 : 1);
    }
    text.truncate(match.capturedStart());
    return true;
}

} // namespace

std::optional<TemporalValue> fromTemporalText(QStringView text)
{
    static const QRegularExpression re(QStringLiteral(
        "^(?:(\\d{4})-(\\d{2})-(\\d{2}))? ?(?:(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,7}))?)?(?: ([+-])(\\d{2}):(\\d{2}))?$"));
    const auto m = re.match(text.toString());
    if (!m.hasMatch() || text.isEmpty() || (m.capturedLength(1) == 0 && m.capturedLength(4) == 0))
        return std::nullopt;
    TemporalValue value;
    if (m.capturedLength(1) > 0) {
        const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
        if (!QDate::isValid(y, mo, d))
            return std::nullopt;
        value.date = QDate(y, mo, d);
    }
    if (m.capturedLength(4) > 0) {
        const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), s = m.captured(6).toInt();
        if (h > 23 || mi > 59 || s > 59)
            return std::nullopt;
        value.ticks = timeTicks(h, mi, s, fractionTicks(m.captured(7)));
    }
    if (m.capturedLength(8) > 0)
        value.offset = (m.captured(9).toInt() * 60 + m.captured(10).toInt()) * (m.captured(8) == QLatin1String("-") ? -1 : 1);
    return value;
}

TemporalValue roundedToScale(TemporalValue value, int scale)
{
    qint64 unit = 1;
    for (int i = scale; i < 7; ++i)
        unit *= 10;
    value.ticks = (value.ticks + unit / 2) / unit * unit;
    if (value.ticks >= kTicksPerDay) {
        value.ticks -= kTicksPerDay;
        value.date = value.date.addDays(1);
    }
    return value;
}

QString temporalText(const TemporalValue &value, const SqlType &type)
{
    switch (type.id) {
    case TypeId::Date: return dateText(value.date);
    case TypeId::Time: return timeText(value.ticks, type.scale);
    case TypeId::DateTimeOffset:
        return dateText(value.date) + QLatin1Char(' ') + timeText(value.ticks, type.scale) + QLatin1Char(' ')
            + offsetText(value.offset);
    default: return dateText(value.date) + QLatin1Char(' ') + timeText(value.ticks, type.scale);
    }
}

DateParse parseTemporal(QStringView text, const SessionSettings &settings, int style, TemporalValue &out)
{
    QString rest = text.toString().trimmed();
    out = TemporalValue{};
    if (!takeOffset(rest, out.offset))
        return DateParse::OutOfRange;
    static const QRegularExpression isoDate(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:(?:T|\\s+)(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{0,7}))?)?)?$"));
    static const QRegularExpression timeOnly(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{0,7}))?)?\\s*([AaPp][Mm])?$"));
    if (const auto m = isoDate.match(rest); m.hasMatch()) {
        const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
        const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), s = m.captured(6).toInt();
        if (!QDate::isValid(y, mo, d) || y < 1 || h > 23 || mi > 59 || s > 59)
            return DateParse::OutOfRange;
        out.date = QDate(y, mo, d);
        out.ticks = timeTicks(h, mi, s, fractionTicks(m.captured(7)));
        return DateParse::Ok;
    }
    if (const auto m = timeOnly.match(rest); m.hasMatch()) {
        int h = m.captured(1).toInt();
        const int mi = m.captured(2).toInt(), s = m.captured(3).toInt();
        const QString ampm = m.captured(5);
        if (!ampm.isEmpty()) {
            if (h > 12)
                return DateParse::OutOfRange;
            h = h % 12 + (ampm.startsWith(QLatin1Char('P'), Qt::CaseInsensitive) ? 12 : 0);
        }
        if (h > 23 || mi > 59 || s > 59)
            return DateParse::OutOfRange;
        out.ticks = timeTicks(h, mi, s, fractionTicks(m.captured(4)));
        return DateParse::Ok;
    }
    qint64 ms = 0;
    const DateParse result = parseDateAndTime(rest, settings, style, out.date, ms);
    out.ticks = ms * 10000;
    return result;
}

QString formatTemporal(const TemporalValue &value, const SqlType &type, int style, const SessionSettings &settings)
{
    switch (style) {
    case 20: case 120:
        return temporalText(value, type.id == TypeId::Date ? type : SqlType::temporal(TypeId::DateTime2, 0));
    case 21: case 25: case 121:
        return temporalText(value, type.id == TypeId::DateTimeOffset ? SqlType::temporal(TypeId::DateTime2, type.scale)
                                                                     : type);
    case 126: case 127: {
        QString text = temporalText(value, type.id == TypeId::Date ? type : SqlType::temporal(TypeId::DateTime2, type.scale));
        return type.id == TypeId::Date ? text : text.replace(10, 1, QLatin1Char('T'));
    }
    default:
        break;
    }
    const QString text = style < 0 ? QString()
                                   : formatDateTime(DateTimeValue{value.date, int(value.ticks / 10000)}, style, settings);
    return text.isNull() ? temporalText(value, type) : text;
}

TemporalValue fromDateTime(const DateTimeValue &value)
{
    return TemporalValue{value.date, value.ms * 10000LL, 0};
}

DateTimeValue toDateTimeValue(const TemporalValue &value)
{
    return makeDateTime(value.date, (value.ticks + 5000) / 10000);
}

qint64 ticksSinceEpoch(const TemporalValue &value)
{
    return kEpoch.daysTo(value.date) * kTicksPerDay + value.ticks;
}

} // namespace tsql
