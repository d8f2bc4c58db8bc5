// Database options: one entry per option in nv_databases.options, and the
// names sp_dboption and DATABASEPROPERTYEX use for them.
#include "tsql/executor/database_options.h"

#include "tsql/storage/sqlite_db.h"

#include <QStringList>

namespace tsql::executor {

void setDatabaseOption(storage::Connection &master, int dbid, const QString &option, const QString &value)
{
    auto &read = master.cached(QStringLiteral("SELECT options FROM main.nv_databases WHERE dbid = ?"));
    read.bindInt(1, dbid);
    if (!read.step())
        return;
    QStringList entries = read.text(0).split(u';', Qt::SkipEmptyParts);
    read.reset();
    const QString prefix = option + u'=';
    entries.removeIf([&](const QString &entry) { return entry.startsWith(prefix); });
    entries << prefix + value;
    auto &write = master.cached(QStringLiteral("UPDATE main.nv_databases SET options = ? WHERE dbid = ?"));
    write.bindText(1, entries.join(u';') + u';');
    write.bindInt(2, dbid);
    write.run();
}

QString alterDatabaseOptionName(const QString &dbOption)
{
    const QString name = dbOption.toUpper();
    if (name == QLatin1String("AUTOCLOSE"))
        return QStringLiteral("AUTO_CLOSE");
    if (name == QLatin1String("AUTOSHRINK"))
        return QStringLiteral("AUTO_SHRINK");
    static const QStringList sameWords = {
        QStringLiteral("ANSI NULL DEFAULT"),      QStringLiteral("ANSI NULLS"),
        QStringLiteral("ANSI PADDING"),           QStringLiteral("ANSI WARNINGS"),
        QStringLiteral("AUTO CREATE STATISTICS"), QStringLiteral("AUTO UPDATE STATISTICS"),
        QStringLiteral("CONCAT NULL YIELDS NULL"), QStringLiteral("CURSOR CLOSE ON COMMIT"),
        QStringLiteral("DB CHAINING"),            QStringLiteral("NUMERIC ROUNDABORT"),
        QStringLiteral("QUOTED IDENTIFIER"),      QStringLiteral("RECURSIVE TRIGGERS"),
        QStringLiteral("TORN PAGE DETECTION")};
    return sameWords.contains(name) ? QString(name).replace(u' ', u'_') : name;
}

QString optionOfProperty(const QString &property)
{
    static const struct {
        const char *property, *option;
    } properties[] = {
        {"IsAutoClose", "AUTO_CLOSE"},
        {"IsAutoShrink", "AUTO_SHRINK"},
        {"IsAnsiNullDefault", "ANSI_NULL_DEFAULT"},
        {"IsAnsiNullsEnabled", "ANSI_NULLS"},
        {"IsAnsiPaddingEnabled", "ANSI_PADDING"},
        {"IsAnsiWarningsEnabled", "ANSI_WARNINGS"},
        {"IsArithmeticAbortEnabled", "ARITHABORT"},
        {"IsAutoCreateStatistics", "AUTO_CREATE_STATISTICS"},
        {"IsAutoUpdateStatistics", "AUTO_UPDATE_STATISTICS"},
        {"IsCloseCursorsOnCommitEnabled", "CURSOR_CLOSE_ON_COMMIT"},
        {"IsNullConcat", "CONCAT_NULL_YIELDS_NULL"},
        {"IsNumericRoundAbortEnabled", "NUMERIC_ROUNDABORT"},
        {"IsQuotedIdentifiersEnabled", "QUOTED_IDENTIFIER"},
        {"IsRecursiveTriggersEnabled", "RECURSIVE_TRIGGERS"},
        {"IsTornPageDetectionEnabled", "TORN_PAGE_DETECTION"},
    };
    for (const auto &entry : properties)
        if (property.compare(QLatin1String(entry.property), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry.option);
    return QString();
}

} // namespace tsql::executor
