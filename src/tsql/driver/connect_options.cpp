// Parsing of the embedded driver's connect options.
#include "tsql/driver/connect_options.h"

#include <QCoreApplication>
#include <QStringList>

namespace tsql {

DriverConnectOptions parseConnectOptions(const QString &options, QString *error)
{
    DriverConnectOptions result;
    result.programFolder = QCoreApplication::applicationDirPath();
    for (const QString &entry : options.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(u'=');
        const QString key = entry.left(eq).trimmed().toUpper();
        const QString value = eq < 0 ? QString() : entry.mid(eq + 1).trimmed();
        bool ok = eq >= 0;
        if (key == u"DATABASE")
            result.database = value;
        else if (key == u"PROGRAM_DIR")
            result.programFolder = value;
        else if (key == u"SA_PASSWORD")
            result.saPassword = value;
        else if (key == u"SERVER_VERSION")
            result.serverVersion = value.toInt(&ok);
        else
            ok = false;
        if (!ok && error->isEmpty())
            *error = QStringLiteral("Invalid connect option '%1'.").arg(entry.trimmed());
    }
    return result;
}

} // namespace tsql
