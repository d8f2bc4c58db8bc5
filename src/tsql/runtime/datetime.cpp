// datetime values: the 1/300 s grid, storage text, parsing and CONVERT styles.
#include "tsql/runtime/datetime.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace tsql {

namespace {

constexpr qint64 kMsPerDay = 86400000;
const QDate kEpoch(1900, 1, 1);

constexpr std::array<const char16_t *, 12> kEnglishMonths{
    u"January", u"February", u"March", u"April", u"May", u"June",
    u"July", u"August", u"September", u"October", u"November", u"December"};
constexpr std::array<const char16_t *, 12> kTurkishMonths{
    u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran",
    u"Temmuz", u"Ağustos", u"Eylül", u"Ekim", u"Kasım", u"Aralık"};
constexpr std::array<const char16_t *, 12> kTurkishShortMonths{
    u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz", u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
constexpr std::array<const char16_t *, 7> kEnglishDays{
    u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"};
constexpr std::array<const char16_t *, 7> kTurkishDays{
    u"Pazartesi", u"Salı", u"Çarşamba", u"Perşembe", u"Cuma", u"Cumartesi", u"Pazar"};

QString pad(int value, int width, QChar fill = QLatin1Char('0'))
{
    return QStringLiteral("%1").arg(value, width, 10, fill);
}

int twoDigitYear(int yy)
{
    return yy < 50 ? 2000 + yy : 1900 + yy;
}

// Month number of a name or abbreviation (English, or the session's), or 0.
int monthFromName(const QString &word, const SessionSettings &settings)
{
    if (word.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QString english = QString::fromUtf16(kEnglishMonths[m]);
        if (english.startsWith(word, Qt::CaseInsensitive))
            return m + 1;
        if (settings.isTurkish()) {
            const QString turkish = QString::fromUtf16(kTurkishMonths[m]);
            if (turkish.startsWith(word, Qt::CaseInsensitive))
                return m + 1;
        }
    }
    return 0;
}

DateFormat styleOrder(int style, DateFormat fallback)
{
    switch (style % 100) {
    case 1: case 10: return DateFormat::mdy;
    case 3: case 4: case 5: return DateFormat::dmy;
    case 2: case 11: case 12: case 20: case 21: case 26: return DateFormat::ymd;
    default: return fallback;
    }
}

// y/m/d from three numeric fields in the given order; the year field may have 2 or 4 digits.
bool assignOrder(DateFormat order, const QStringList &f, int &y, int &m, int &d, bool &fourDigitYear)
{
    int yi = 0, mi = 1, di = 2;
    switch (order) {
    case DateFormat::mdy: mi = 0; di = 1; yi = 2; break;
    case DateFormat::dmy: di = 0; mi = 1; yi = 2; break;
    case DateFormat::ymd: yi = 0; mi = 1; di = 2; break;
    case DateFormat::ydm: yi = 0; di = 1; mi = 2; break;
    case DateFormat::myd: mi = 0; yi = 1; di = 2; break;
    case DateFormat::dym: di = 0; yi = 1; mi = 2; break;
    }
    if (f[mi].size() > 2 || f[di].size() > 2 || (f[yi].size() != 4 && f[yi].size() > 2))
        return false;
    y = f[yi].toInt();
    m = f[mi].toInt();
    d = f[di].toInt();
    fourDigitYear = f[yi].size() == 4;
    return true;
}

struct TimeOfDay {
    bool outOfRange = false;
    qint64 ms = 0;
};

// Takes the time of day out of text (what remains is the date part).
TimeOfDay takeTime(QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("(\\d{1,2})\\s*:\\s*(\\d{1,2})(?:\\s*:\\s*(\\d{1,2})(?:\\s*([.:])\\s*(\\d{0,9}))?)?\\s*([AaPp][Mm])?"
                       "|(\\d{1,2})\\s*([AaPp][Mm])"));
    TimeOfDay time;
    const auto match = re.match(text);
    if (!match.hasMatch())
        return time;
    int hour = 0, minute = 0, second = 0, ms = 0;
    QString ampm;
    if (!match.captured(7).isEmpty()) {
        hour = match.captured(7).toInt();
        ampm = match.captured(8);
    } else {
        hour = match.captured(1).toInt();
        minute = match.captured(2).toInt();
        second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
        const QString fraction = match.captured(5);
        if (!fraction.isEmpty()) {
            if (match.captured(4) == QLatin1String(":"))
                ms = fraction.toInt();
            else
                ms = static_cast<int>(std::lround(QStringLiteral("0.%1").arg(fraction).toDouble() * 1000));
        }
        ampm = match.captured(6);
    }
    if (!ampm.isEmpty()) {
        if (hour > 12) {
            time.outOfRange = true;
            return time;
        }
        const bool pm = ampm.startsWith(QLatin1Char('P'), Qt::CaseInsensitive);
        if (hour == 12)
            hour = 0;
        if (pm)
            hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59 || ms > 999)
        time.outOfRange = true;
    time.ms = ((hour * 60LL + minute) * 60 + second) * 1000 + ms;
    text.remove(match.capturedStart(), match.capturedLength());
    return time;
}

DateParse parseDatePart(QString text, const SessionSettings &settings, int style, QDate &date)
{
    text = text.trimmed();
    if (text.isEmpty()) {
        date = kEpoch;
        return DateParse::Ok;
    }
    int y = 0, m = 0, d = 0;
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    static const QRegularExpression numeric(QStringLiteral("^(\\d+)\\s*([-/.])\\s*(\\d+)\\s*\\2\\s*(\\d+)$"));
    if (digitsOnly.match(text).hasMatch()) {
        if (text.size() == 8) {
            y = text.left(4).toInt();
            m = text.mid(4, 2).toInt();
            d = text.mid(6, 2).toInt();
        } else if (text.size() == 6) {
            y = twoDigitYear(text.left(2).toInt());
            m = text.mid(2, 2).toInt();
            d = text.mid(4, 2).toInt();
        } else if (text.size() == 4) {
            y = text.toInt();
            m = 1;
            d = 1;
        } else {
            return DateParse::Invalid;
        }
    } else if (const auto match = numeric.match(text); match.hasMatch()) {
        const QStringList fields{match.captured(1), match.captured(3), match.captured(4)};
        DateFormat order = styleOrder(style, settings.dateFormat);
        if (fields[0].size() == 4) {
            const bool dayBeforeMonth = order == DateFormat::dmy || order == DateFormat::dym || order == DateFormat::ydm;
            order = style >= 0 && styleOrder(style, DateFormat::mdy) == DateFormat::ymd
                ? DateFormat::ymd
                : (dayBeforeMonth ? DateFormat::ydm : DateFormat::ymd);
        }
        bool fourDigits = false;
        if (!assignOrder(order, fields, y, m, d, fourDigits))
            return DateParse::Invalid;
        if (!fourDigits)
            y = twoDigitYear(y);
    } else {
        // A month name with a day and a year around it.
        static const QRegularExpression words(QStringLiteral("[\\s,./-]+"));
        const QStringList parts = text.split(words, Qt::SkipEmptyParts);
        QStringList numbers;
        for (const QString &part : parts) {
            if (part.front().isDigit()) {
                if (!digitsOnly.match(part).hasMatch())
                    return DateParse::Invalid;
                numbers << part;
            } else if (m == 0) {
                m = monthFromName(part, settings);
                if (m == 0)
                    return DateParse::Invalid;
            } else {
                return DateParse::Invalid;
            }
        }
        if (m == 0 || numbers.isEmpty() || numbers.size() > 2)
            return DateParse::Invalid;
        if (numbers.size() == 1) {
            if (numbers[0].size() != 4)
                return DateParse::Invalid;
            y = numbers[0].toInt();
            d = 1;
        } else if (numbers[0].size() == 4) {
            y = numbers[0].toInt();
            d = numbers[1].toInt();
        } else {
            d = numbers[0].toInt();
            y = numbers[1].size() == 4 ? numbers[1].toInt() : twoDigitYear(numbers[1].toInt());
        }
    }
    if (m < 1 || m > 12 || d < 1 || !QDate::isValid(y, m, d))
        return DateParse::OutOfRange;
    date = QDate(y, m, d);
    return DateParse::Ok;
}

QString ampmTime(const DateTimeValue &v, bool withSeconds)
{
    const int totalSeconds = v.ms / 1000;
    const int hour24 = totalSeconds / 3600;
    const int minute = totalSeconds / 60 % 60;
    int hour12 = hour24 % 12;
    if (hour12 == 0)
        hour12 = 12;
    QString text = pad(hour12, 2, QLatin1Char(' ')) + QLatin1Char(':') + pad(minute, 2);
    if (withSeconds)
        text += QLatin1Char(':') + pad(totalSeconds % 60, 2) + QLatin1Char(':') + pad(v.ms % 1000, 3);
    return text + (hour24 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString time24(const DateTimeValue &v, QChar msSeparator, bool withMs)
{
    const int totalSeconds = v.ms / 1000;
    QString text = pad(totalSeconds / 3600, 2) + QLatin1Char(':') + pad(totalSeconds / 60 % 60, 2)
        + QLatin1Char(':') + pad(totalSeconds % 60, 2);
    if (withMs)
        text += msSeparator + pad(v.ms % 1000, 3);
    return text;
}

} // namespace

DateTimeValue makeDateTime(QDate date, qint64 ms)
{
    qint64 days = std::floor(static_cast<double>(ms) / kMsPerDay);
    qint64 rest = ms - days * kMsPerDay;
    // ticks of 1/300 s, half up, then back to whole milliseconds
    const qint64 ticks = (rest * 3 + 5) / 10;
    rest = (ticks * 10 + 1) / 3;
    if (rest >= kMsPerDay) {
        rest -= kMsPerDay;
        ++days;
    }
    return DateTimeValue{date.addDays(days), static_cast<int>(rest)};
}

DateTimeValue toSmallDateTime(const DateTimeValue &value)
{
    // 29.998 s rounds down, 29.999 s up
    const qint64 minutes = value.ms / 60000 + (value.ms % 60000 >= 29999 ? 1 : 0);
    return makeDateTime(value.date, minutes * 60000);
}

bool inRange(const DateTimeValue &value, bool small)
{
    if (small)
        return value.date >= QDate(1900, 1, 1) && value.date <= QDate(2079, 6, 6);
    return value.date >= QDate(1753, 1, 1) && value.date <= QDate(9999, 12, 31);
}

QString toStorageText(const DateTimeValue &value)
{
    return pad(value.date.year(), 4) + QLatin1Char('-') + pad(value.date.month(), 2) + QLatin1Char('-')
        + pad(value.date.day(), 2) + QLatin1Char(' ') + time24(value, QLatin1Char('.'), true);
}

std::optional<DateTimeValue> fromStorageText(QStringView text)
{
    if (text.size() != 23 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':'
        || text[16] != u':' || text[19] != u'.')
        return std::nullopt;
    auto number = [&](int from, int count, bool &ok) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (!text[i].isDigit())
                ok = false;
            value = value * 10 + text[i].digitValue();
        }
        return value;
    };
    bool ok = true;
    const int y = number(0, 4, ok), mo = number(5, 2, ok), d = number(8, 2, ok);
    const int h = number(11, 2, ok), mi = number(14, 2, ok), s = number(17, 2, ok), ms = number(20, 3, ok);
    if (!ok || !QDate::isValid(y, mo, d) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTimeValue{QDate(y, mo, d), ((h * 60 + mi) * 60 + s) * 1000 + ms};
}

DateParse parseDateTime(QStringView text, const SessionSettings &settings, int style, DateTimeValue &out)
{
    if (const auto stored = fromStorageText(text)) {
        out = makeDateTime(stored->date, stored->ms);
        return inRange(out, false) ? DateParse::Ok : DateParse::OutOfRange;
    }
    QString rest = text.toString().trimmed();
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?$"));
    if (const auto m = iso.match(rest); m.hasMatch()) {
        const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
        const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), s = m.captured(6).toInt();
        const int ms = m.captured(7).isEmpty() ? 0 : (m.captured(7) + QStringLiteral("00")).left(3).toInt();
        if (!QDate::isValid(y, mo, d) || h > 23 || mi > 59 || s > 59)
            return DateParse::OutOfRange;
        out = makeDateTime(QDate(y, mo, d), ((h * 60LL + mi) * 60 + s) * 1000 + ms);
        return inRange(out, false) ? DateParse::Ok : DateParse::OutOfRange;
    }
    QDate date;
    qint64 ms = 0;
    const DateParse result = parseDateAndTime(rest, settings, style, date, ms);
    if (result != DateParse::Ok)
        return result;
    out = makeDateTime(date, ms);
    return inRange(out, false) ? DateParse::Ok : DateParse::OutOfRange;
}

DateParse parseDateAndTime(QStringView text, const SessionSettings &settings, int style, QDate &date, qint64 &ms)
{
    QString rest = text.toString().trimmed();
    const TimeOfDay time = takeTime(rest);
    const DateParse dateResult = parseDatePart(rest, settings, style, date);
    if (dateResult != DateParse::Ok)
        return dateResult;
    if (time.outOfRange)
        return DateParse::OutOfRange;
    ms = time.ms;
    return DateParse::Ok;
}

QString formatDateTime(const DateTimeValue &v, int style, const SessionSettings &settings)
{
    const QDate &d = v.date;
    const bool century = style < 0 || style == 0 || style >= 100 || (style >= 20 && style <= 25) || style == 9
        || style == 13 || style == 14;
    const QString yyyy = century ? pad(d.year(), 4) : pad(d.year() % 100, 2);
    const QString mm = pad(d.month(), 2);
    const QString dd = pad(d.day(), 2);
    const QString mon = shortMonthName(d.month(), settings);
    switch (style < 0 ? 0 : style) {
    case 0: case 100:
        return mon + QLatin1Char(' ') + pad(d.day(), 2, QLatin1Char(' ')) + QLatin1Char(' ') + pad(d.year(), 4)
            + QLatin1Char(' ') + ampmTime(v, false);
    case 1: case 101: return mm + QLatin1Char('/') + dd + QLatin1Char('/') + yyyy;
    case 2: case 102: return yyyy + QLatin1Char('.') + mm + QLatin1Char('.') + dd;
    case 3: case 103: return dd + QLatin1Char('/') + mm + QLatin1Char('/') + yyyy;
    case 4: case 104: return dd + QLatin1Char('.') + mm + QLatin1Char('.') + yyyy;
    case 5: case 105: return dd + QLatin1Char('-') + mm + QLatin1Char('-') + yyyy;
    case 6: case 106: return dd + QLatin1Char(' ') + mon + QLatin1Char(' ') + yyyy;
    case 7: case 107: return mon + QLatin1Char(' ') + dd + QStringLiteral(", ") + yyyy;
    case 8: case 108: case 24: return time24(v, QLatin1Char(':'), false);
    case 9: case 109:
        return mon + QLatin1Char(' ') + pad(d.day(), 2, QLatin1Char(' ')) + QLatin1Char(' ') + pad(d.year(), 4)
            + QLatin1Char(' ') + ampmTime(v, true);
    case 10: case 110: return mm + QLatin1Char('-') + dd + QLatin1Char('-') + yyyy;
    case 11: case 111: return yyyy + QLatin1Char('/') + mm + QLatin1Char('/') + dd;
    case 12: case 112: return yyyy + mm + dd;
    case 13: case 113:
        return dd + QLatin1Char(' ') + mon + QLatin1Char(' ') + pad(d.year(), 4) + QLatin1Char(' ')
            + time24(v, QLatin1Char(':'), true);
    case 14: case 114: return time24(v, QLatin1Char(':'), true);
    case 20: case 120: return pad(d.year(), 4) + QLatin1Char('-') + mm + QLatin1Char('-') + dd + QLatin1Char(' ')
            + time24(v, QLatin1Char('.'), false);
    case 21: case 25: case 121: return toStorageText(v);
    case 126: case 127:
        return pad(d.year(), 4) + QLatin1Char('-') + mm + QLatin1Char('-') + dd + QLatin1Char('T')
            + time24(v, QLatin1Char('.'), v.ms % 1000 != 0);
    default:
        return {};
    }
}

DateTimeValue fromDays(double days)
{
    const double whole = std::floor(days);
    const qint64 ms = std::llround((days - whole) * kMsPerDay);
    return makeDateTime(kEpoch.addDays(static_cast<qint64>(whole)), ms);
}

double toDays(const DateTimeValue &value)
{
    return static_cast<double>(kEpoch.daysTo(value.date)) + static_cast<double>(value.ms) / kMsPerDay;
}

QString monthName(int month, const SessionSettings &settings)
{
    return QString::fromUtf16((settings.isTurkish() ? kTurkishMonths : kEnglishMonths)[month - 1]);
}

QString shortMonthName(int month, const SessionSettings &settings)
{
    if (settings.isTurkish())
        return QString::fromUtf16(kTurkishShortMonths[month - 1]);
    return QString::fromUtf16(kEnglishMonths[month - 1]).left(3);
}

QString weekdayName(int weekday, const SessionSettings &settings)
{
    return QString::fromUtf16((settings.isTurkish() ? kTurkishDays : kEnglishDays)[weekday - 1]);
}

} // namespace tsql
