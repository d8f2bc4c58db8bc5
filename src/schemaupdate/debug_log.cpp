// debugLog: one line of the update window's trace file.
#include "schemaupdate/debug_log.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace navirko {

void debugLog(const QString &text, int restart)
{
    QFile file(QStringLiteral("DebugGun.txt"));
    const QIODevice::OpenMode mode = restart == 1 ? QIODevice::WriteOnly | QIODevice::Truncate
                                                  : QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly;
    if (!file.open(mode | QIODevice::Text))
        return;
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + u' '
                          + locale.toString(now.time(), QLocale::LongFormat);
    file.write((stamp + u':' + text + u'\n').toUtf8());
}

} // namespace navirko
