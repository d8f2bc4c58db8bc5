#include "tsql/executor/insert_exec.h"

#include "tsql/engine/session_state.h"
#include "tsql/executor/statements.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;

namespace {

// What was sent while execute ran goes on to the output, but its result
// sets, which come back, and their row counts.
std::vector<ResultSet> runCaptured(ExecContext &context, const ast::ExecuteStatement &execute)
{
    std::vector<OutputItem> before = std::exchange(context.output.items, {});
    const auto restore = [&] {
        std::vector<OutputItem> sent = std::exchange(context.output.items, std::move(before));
        std::vector<ResultSet> results;
        bool afterRows = false;
        for (auto &item : sent) {
            const bool rows = item.kind == OutputItem::Kind::Rows;
            if (rows)
                results.push_back(std::move(item.rows));
            else if (!afterRows || item.kind != OutputItem::Kind::RowsAffected)
                context.output.items.push_back(std::move(item));
            afterRows = rows;
        }
        return results;
    };
    try {
        runExecute(context, execute);
    } catch (...) {
        restore();
        throw;
    }
    return restore();
}

} // namespace

StagedRows stageExecuteRows(ExecContext &context, const ast::ExecuteStatement &execute, size_t columnsWhenNone)
{
    const std::vector<ResultSet> results = runCaptured(context, execute);
    const size_t columns = results.empty() ? columnsWhenNone : results.front().columns.size();
    for (const auto &result : results)
        if (result.columns.size() != columns)
            throw errors::insertValueCountMismatch();
    QStringList names;
    for (size_t i = 1; i <= columns; ++i)
        names << QStringLiteral("c%1").arg(i);
    const QString table =
        QStringLiteral("nv_exec_%1_%2").arg(context.session.modules.nestLevel).arg(columns);
    auto &connection = context.session.connection();
    connection.cached(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)")
                          .arg(quoteName(table), names.join(QStringLiteral(", "))))
        .run();
    const QString staged = QStringLiteral("temp.") + quoteName(table);
    connection.cached(QStringLiteral("DELETE FROM %1").arg(staged)).run();
    QStringList marks;
    marks.fill(QStringLiteral("?"), qsizetype(columns));
    auto &insert = connection.cached(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(staged, marks.join(QStringLiteral(", "))));
    for (const auto &result : results)
        for (const auto &row : result.rows) {
            insert.reset();
            for (size_t i = 0; i < columns; ++i)
                insert.bind(int(i) + 1, toStorageValue(row[i]));
            insert.run();
        }
    return {QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), staged), columns};
}

} // namespace tsql::executor
