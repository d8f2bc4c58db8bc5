// BACKUP LOG ... WITH TRUNCATE_ONLY and DBCC SHRINKFILE: log truncation and
// shrinking on the SQLite files. Servers from 2008 on no longer know
// TRUNCATE_ONLY and refuse it as an unknown option.
#include "tsql/executor/statements.h"

#include "tsql/executor/database_files.h"
#include "tsql/executor/execute.h"
#include "tsql/executor/transaction.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

constexpr int kPageBytes = 8192;

int pages(qint64 bytes)
{
    return int((bytes + kPageBytes - 1) / kPageBytes);
}

} // namespace

void runBackupLog(ExecContext &context, const ast::BackupLogStatement &statement)
{
    auto &session = context.session;
    bool truncate = false;
    for (const auto &option : statement.options) {
        const bool truncating = option.name == QLatin1String("TRUNCATE_ONLY") || option.name == QLatin1String("NO_LOG");
        if (truncating && session.settings.serverVersion >= 10)
            throw errors::unrecognizedOption(option.name, QStringLiteral("BACKUP"));
        truncate = truncate || truncating;
    }
    if (!truncate || statement.toDisk)
        throw errors::statementNotSupported(QStringLiteral("BACKUP LOG TO DISK"));
    if (session.settings.tranCount > 0)
        throw errors::backupInTransaction();
    const QString name = evaluateArgument(context, *statement.database).toString();
    truncateLog(session, *session.catalog().database(name, catalog::OnMissing::Raise));
}

void runDbcc(ExecContext &context, const ast::DbccStatement &statement)
{
    if (statement.command == QLatin1String("CHECKIDENT"))
        return runCheckIdent(context, statement);
    if (statement.command != QLatin1String("SHRINKFILE") || statement.arguments.empty())
        throw errors::statementNotSupported(QStringLiteral("DBCC ") + statement.command);
    auto &session = context.session;
    refuseInTransaction(session, QStringLiteral("DBCC SHRINKFILE"));
    const QVariant target = evaluateArgument(context, *statement.arguments[0]);
    const auto database = session.database();
    const auto files = databaseFiles(session, database);
    const auto file = std::find_if(files.begin(), files.end(), [&](const DatabaseFile &f) {
        return target.typeId() == QMetaType::QString ? f.name.compare(target.toString(), Qt::CaseInsensitive) == 0
                                                     : f.fileId == target.toInt();
    });
    if (file == files.end())
        throw errors::fileNotFound(target.toString(), database.name);
    if (file->fileId == 2)
        truncateLog(session, database);
    else
        shrinkData(session, database);
    const qint64 bytes = databaseFiles(session, database)[size_t(file->fileId - 1)].bytes;
    ResultSet rows;
    for (const char *name : {"DbId", "FileId", "CurrentSize", "MinimumSize", "UsedPages", "EstimatedPages"})
        rows.columns.push_back(outputColumn(QLatin1String(name), SqlType::of(TypeId::Int), false));
    rows.rows.push_back({qint64(database.dbid), qint64(file->fileId), qint64(pages(bytes)),
                         qint64(file->fileId == 2 ? 0 : 1), qint64(pages(bytes)), qint64(pages(bytes))});
    context.result(std::move(rows));
    context.info(2528, QStringLiteral("DBCC execution completed. If DBCC printed error messages, contact your "
                                      "system administrator."));
}

} // namespace tsql::executor
