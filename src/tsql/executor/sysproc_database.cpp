// sp_dbcmptlevel, sp_dboption and sp_helpfile: database settings and files.
// Valid compatibility levels follow the emulated version; sp_dboption is
// gone from 2012 on (the registry hides it there).
#include "tsql/executor/system_procedure_runners.h"

#include "tsql/executor/database_files.h"
#include "tsql/executor/database_options.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor::sysproc {

namespace {

std::vector<int> validLevels(int version)
{
    const int lowest = version <= 9 ? 60 : version == 10 ? 80 : version == 11 ? 90 : 100;
    std::vector<int> levels;
    for (int level = lowest; level <= version * 10; level += level == 60 ? 5 : level == 65 ? 5 : 10)
        levels.push_back(level);
    return levels;
}

QString levelList(const std::vector<int> &levels)
{
    QStringList texts;
    for (const int level : levels)
        texts << QString::number(level);
    texts.last().prepend(QStringLiteral("or "));
    return texts.join(QStringLiteral(", "));
}

catalog::DatabaseInfo namedDatabase(ExecContext &context, const QString &name)
{
    const auto database = context.session.catalog().database(name, catalog::OnMissing::ReturnNothing);
    if (!database)
        throw errors::noSuchDatabase(name);
    return *database;
}

void updateDatabase(ExecContext &context, const QString &set, const QVariant &value, int dbid)
{
    auto &update = context.session.connection().cached(
        QStringLiteral("UPDATE main.nv_databases SET %1 WHERE dbid = ?").arg(set));
    update.bind(1, value);
    update.bindInt(2, dbid);
    update.run();
}

QString kilobytes(qint64 bytes)
{
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

} // namespace

// @dbname, @new_cmptlevel
int dbCompatibilityLevel(ExecContext &context, const ProcedureArguments &arguments)
{
    const auto database = namedDatabase(context, arguments.text(0));
    if (arguments.isNull(1)) {
        context.info(15054, QStringLiteral("The current compatibility level is %1.").arg(database.cmptlevel));
        return 0;
    }
    const int level = arguments.value(1).toInt();
    const auto levels = validLevels(context.session.settings.serverVersion);
    if (std::find(levels.begin(), levels.end(), level) == levels.end())
        throw errors::invalidCompatibilityLevel(levelList(levels));
    updateDatabase(context, QStringLiteral("cmptlevel = ?"), level, database.dbid);
    return 0;
}

// @dbname, @optname, @optvalue
int dbOption(ExecContext &context, const ProcedureArguments &arguments)
{
    static const QStringList options = {
        QStringLiteral("ANSI null default"),  QStringLiteral("ANSI nulls"),
        QStringLiteral("ANSI padding"),       QStringLiteral("ANSI warnings"),
        QStringLiteral("arithabort"),         QStringLiteral("auto create statistics"),
        QStringLiteral("auto update statistics"), QStringLiteral("autoclose"),
        QStringLiteral("autoshrink"),         QStringLiteral("concat null yields null"),
        QStringLiteral("cursor close on commit"), QStringLiteral("db chaining"),
        QStringLiteral("dbo use only"),       QStringLiteral("default to local cursor"),
        QStringLiteral("merge publish"),      QStringLiteral("numeric roundabort"),
        QStringLiteral("offline"),            QStringLiteral("published"),
        QStringLiteral("quoted identifier"),  QStringLiteral("read only"),
        QStringLiteral("recursive triggers"), QStringLiteral("select into/bulkcopy"),
        QStringLiteral("single user"),        QStringLiteral("subscribed"),
        QStringLiteral("torn page detection"), QStringLiteral("trunc. log on chkpt."),
    };
    const auto database = namedDatabase(context, arguments.text(0));
    const QString option = arguments.text(1);
    const auto known = std::find_if(options.begin(), options.end(), [&](const QString &name) {
        return name.compare(option, Qt::CaseInsensitive) == 0;
    });
    if (known == options.end())
        throw errors::noSuchDatabaseOption(option);
    const QString value = arguments.text(2).toLower();
    if (value != QLatin1String("true") && value != QLatin1String("false") && value != QLatin1String("on")
        && value != QLatin1String("off"))
        throw errors::dbOptionUsage();
    const bool on = value == QLatin1String("true") || value == QLatin1String("on");
    setDatabaseOption(context.session.connection(), database.dbid, alterDatabaseOptionName(*known),
                      on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    return 0;
}

// @filename
int helpFile(ExecContext &context, const ProcedureArguments &arguments)
{
    ResultSet rows;
    const SqlType name = SqlType::of(TypeId::SysName);
    const SqlType size = SqlType::character(TypeId::NVarChar, 18);
    rows.columns = {outputColumn(QStringLiteral("name"), name, false),
                    outputColumn(QStringLiteral("fileid"), SqlType::of(TypeId::SmallInt), false),
                    outputColumn(QStringLiteral("filename"), SqlType::character(TypeId::NChar, 260), false),
                    outputColumn(QStringLiteral("filegroup"), name, true),
                    outputColumn(QStringLiteral("size"), size, true),
                    outputColumn(QStringLiteral("maxsize"), size, true),
                    outputColumn(QStringLiteral("growth"), size, true),
                    outputColumn(QStringLiteral("usage"), SqlType::character(TypeId::VarChar, 9), false)};
    for (const auto &file : databaseFiles(context.session, context.session.database())) {
        if (!arguments.isNull(0) && file.name.compare(arguments.text(0), Qt::CaseInsensitive) != 0)
            continue;
        const bool data = file.fileId == 1;
        rows.rows.push_back({file.name, qint64(file.fileId), file.path,
                             data ? QVariant(QStringLiteral("PRIMARY")) : QVariant(), kilobytes(file.bytes),
                             data ? QStringLiteral("Unlimited") : QStringLiteral("2147483648 KB"),
                             data ? QStringLiteral("1024 KB") : QStringLiteral("10%"),
                             data ? QStringLiteral("data only") : QStringLiteral("log only")});
    }
    context.result(std::move(rows));
    return 0;
}

} // namespace tsql::executor::sysproc
