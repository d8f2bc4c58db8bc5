// Parsing of the embedded driver's connect options.
#include "tsql/driver/connect_options.h"

#include <QCoreApplication>

namespace tsql {

namespace {

// One "KEY=VALUE" entry from position pos; a value in braces is taken as it
// is up to the closing brace ("}}" stands for "}"), any other value trimmed
// up to the next ';'. False for a brace that is never closed.
bool nextEntry(const QString &options, qsizetype &pos, QString &key, QString &value, bool &hasValue)
{
    const qsizetype end = options.size();
    qsizetype i = pos;
    while (i < end && options[i] != u'=' && options[i] != u';')
        ++i;
    key = options.mid(pos, i - pos).trimmed().toUpper();
    hasValue = i < end && options[i] == u'=';
    value.clear();
    if (!hasValue) {
        pos = i + 1;
        return true;
    }
    ++i;
    while (i < end && options[i] == u' ')
        ++i;
    if (i < end && options[i] == u'{') {
        for (++i;; ++i) {
            if (i >= end)
                return false;
            if (options[i] == u'}') {
                if (i + 1 < end && options[i + 1] == u'}') {
                    value += u'}';
                    ++i;
                    continue;
                }
                break;
            }
            value += options[i];
        }
        ++i;
        while (i < end && options[i] != u';') {
            if (!options[i].isSpace())
                return false;
            ++i;
        }
    } else {
        const qsizetype start = i;
        while (i < end && options[i] != u';')
            ++i;
        value = options.mid(start, i - start).trimmed();
    }
    pos = i + 1;
    return true;
}

bool apply(DriverConnectOptions &result, const QString &key, const QString &value)
{
    bool ok = true;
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
    return ok;
}

} // namespace

QString quoteConnectOptionValue(const QString &value)
{
    QString quoted = value;
    quoted.replace(u'}', QStringLiteral("}}"));
    return u'{' + quoted + u'}';
}

DriverConnectOptions parseConnectOptions(const QString &options, QString *error)
{
    DriverConnectOptions result;
    result.programFolder = QCoreApplication::applicationDirPath();
    qsizetype pos = 0;
    while (pos < options.size()) {
        QString key, value;
        bool hasValue = false;
        const bool wellFormed = nextEntry(options, pos, key, value, hasValue);
        if (wellFormed && key.isEmpty() && !hasValue)
            continue; // an empty entry between two ';'
        if (!wellFormed || !hasValue || !apply(result, key, value)) {
            // The key only: a value may be a password.
            if (error->isEmpty())
                *error = QStringLiteral("Invalid connect option '%1'.").arg(key);
            break;
        }
    }
    return result;
}

} // namespace tsql
