// File date text: last-write time, DOS resolution, locale format.
#include "foundation/file_date_text.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace navirko {

QString FileDateText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    const QDateTime written = info.lastModified().toLocalTime();
    if (!written.isValid() || written.date().year() < 1980 || written.date().year() > 2107)
        return QString();
    const QTime exact = written.time();
    const QTime time(exact.hour(), exact.minute(), exact.second() / 2 * 2);

    const QLocale locale;
    QString text = locale.toString(written.date(), QLocale::ShortFormat);
    if (time != QTime(0, 0)) {
        // Qt's long time names the time zone; the date-time text has none.
        static const QRegularExpression zone(QStringLiteral("\\s*t+"));
        const QString format = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
        text += QLatin1Char(' ') + locale.toString(time, format);
    }
    return text;
}

} // namespace navirko
